/*
 * Writes the C++ source of the resource bundle from a parsed resource script. Each bitmap and icon
 * becomes an asm block that embeds the file with .incbin and defines its data and size symbols,
 * with extern "C" declarations after it. Dialogs and their controls become constexpr arrays in an
 * anonymous namespace. Resources() builds a function-local static bundle from those arrays and the
 * embedded symbols. The symbols must come before the tables that name them, which sets the order
 * of the writes. WriteDepfile separately lists the output's inputs for the build.
 */
#include "BundleWriter.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace rescomp {
namespace {

// A C++ string literal with the same bytes; UTF-8 passes through unchanged.
std::string CppLiteral(std::string_view text)
{
    // Quotes and backslashes get a backslash. Control bytes and DEL become three-digit octal, so
    // tab becomes \011. Three digits also stop a following digit from joining the escape. The sv
    // suffix keeps an embedded \000 inside the view's length.
    std::string literal = "\"";
    for (char c : text) {
        auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            literal += '\\';
            literal += c;
        } else if (byte < 0x20 || byte == 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\%03o", byte);
            literal += escaped;
        } else {
            literal += c;
        }
    }
    return literal + "\"sv";
}

// A string for the assembler's .incbin; paths with a line break are refused.
std::string AsmLiteral(const std::filesystem::path& file)
{
    // Two levels of quoting are built, one for the C++ literal inside asm() and one for the
    // assembler. A `"` in the path comes out as \\\" and reaches the assembler as \".
    std::string literal = "\\\"";
    for (char c : file.string()) {
        if (c == '\n' || c == '\r') throw std::runtime_error("file name with a line break: " + file.string());
        if (c == '"' || c == '\\') literal += "\\\\\\";
        literal += c;
    }
    return literal + "\\\"";
}

std::string Hex(std::uint32_t value)
{
    char text[16];
    // The value is written as eight uppercase hex digits with a u suffix, so 31 becomes
    // 0x0000001Fu.
    std::snprintf(text, sizeof text, "0x%08Xu", value);
    return text;
}

std::string SymbolName(const char* kind, const PictureSpec& picture)
{
    // Bitmap id 7 gives corvex_resource_bitmap_7. Two pictures of one kind with the same id would
    // define the same symbol twice.
    return std::string("corvex_resource_") + kind + "_" + std::to_string(picture.id);
}

void WriteControls(const DialogSpec& dialog, std::size_t index, std::ostream& out)
{
    // A dialog without controls gets no array, and WriteDialogs writes {} in its place.
    if (dialog.controls.empty()) return;
    out << "constexpr ControlTemplate kControls" << index << "[] = {\n";
    for (const ControlSpec& c : dialog.controls) {
        out << "    {" << c.id << ", " << CppLiteral(c.className) << ", " << CppLiteral(c.text) << ", "
            << c.textResource << ", " << Hex(c.style) << ", " << Hex(c.exStyle) << ", " << c.x << ", " << c.y
            << ", " << c.cx << ", " << c.cy << "},\n";
    }
    out << "};\n\n";
}

void WriteDialogs(const Script& script, std::ostream& out)
{
    // The control arrays come first because kDialogs names them by dialog index.
    for (std::size_t i = 0; i < script.dialogs.size(); ++i) WriteControls(script.dialogs[i], i, out);
    // With no dialogs there is no kDialogs, and Resources() passes {} instead.
    if (script.dialogs.empty()) return;
    out << "constexpr DialogTemplate kDialogs[] = {\n";
    for (std::size_t i = 0; i < script.dialogs.size(); ++i) {
        const DialogSpec& d = script.dialogs[i];
        out << "    {" << d.id << ", " << Hex(d.style) << ", " << Hex(d.exStyle) << ", " << d.x << ", " << d.y
            << ", " << d.cx << ", " << d.cy << ", " << CppLiteral(d.caption) << ", " << d.fontPointSize << ", "
            << CppLiteral(d.fontFace) << ", ";
        if (d.controls.empty())
            out << "{}";
        else
            out << "kControls" << i;
        out << "},\n";
    }
    out << "};\n\n";
}

// The size is worked out by the assembler from the start and end of what it
// embedded, never taken earlier: the file may change between this run and
// the .incbin, and the size must always be that of the bytes in the program.
void WriteEmbeddedFiles(const char* kind, const std::vector<PictureSpec>& pictures, std::ostream& out)
{
    for (const PictureSpec& picture : pictures) {
        std::string symbol = SymbolName(kind, picture);
        std::string end = symbol + "_end";
        std::string size = symbol + "_size";
        // The data goes into .rodata, 16-aligned, with hidden global symbols, so other linked
        // objects can see it but it is not exported. The size is a 64-bit word, 8-aligned, holding
        // end minus start, and .popsection restores the section in effect before.
        out << "asm(\".pushsection .rodata\\n\"\n"
            << "    \".balign 16\\n\"\n"
            << "    \".globl " << symbol << "\\n\"\n"
            << "    \".hidden " << symbol << "\\n\"\n"
            << "    \".type " << symbol << ", %object\\n\"\n"
            << "    \"" << symbol << ":\\n\"\n"
            << "    \".incbin " << AsmLiteral(picture.file) << "\\n\"\n"
            << "    \"" << end << ":\\n\"\n"
            << "    \".size " << symbol << ", " << end << "-" << symbol << "\\n\"\n"
            << "    \".balign 8\\n\"\n"
            << "    \".globl " << size << "\\n\"\n"
            << "    \".hidden " << size << "\\n\"\n"
            << "    \".type " << size << ", %object\\n\"\n"
            << "    \"" << size << ":\\n\"\n"
            << "    \".quad " << end << "-" << symbol << "\\n\"\n"
            << "    \".size " << size << ", 8\\n\"\n"
            << "    \".popsection\\n\");\n"
            << "extern \"C\" const unsigned char " << symbol << "[];\n"
            << "extern \"C\" const std::uint64_t " << size << ";\n\n";
    }
}

// Inside Resources(), so that the table is filled on first use: the sizes are
// data, read when the table is made, whichever file's initialisers run first.
void WritePictureTable(const char* kind, const char* table, const std::vector<PictureSpec>& pictures,
                       std::ostream& out)
{
    // An empty kind writes no array, and the bundle gets {} for it.
    if (pictures.empty()) return;
    out << "    static const BinaryResource " << table << "[] = {\n";
    for (const PictureSpec& picture : pictures) {
        std::string symbol = SymbolName(kind, picture);
        out << "        {" << picture.id << ", {" << symbol << ", " << symbol << "_size}},\n";
    }
    out << "    };\n";
}

}  // namespace

void WriteBundleSource(const Script& script, std::ostream& out)
{
    out << "// Written by rescomp from the resource script; changes here are lost at the next build.\n"
        << "#include <cstdint>\n\n"
        << "#include \"winlayer/core/ResourceBundle.h\"\n\n"
        << "using namespace std::string_view_literals;\n\n";
    WriteEmbeddedFiles("bitmap", script.bitmaps, out);
    WriteEmbeddedFiles("icon", script.icons, out);

    out << "namespace {\n\n"
        << "using winlayer::BinaryResource;\n"
        << "using winlayer::ControlTemplate;\n"
        << "using winlayer::DialogTemplate;\n\n";
    WriteDialogs(script, out);
    out << "}  // namespace\n\n";

    out << "const winlayer::ResourceBundle& winlayer::Resources()\n{\n";
    WritePictureTable("bitmap", "kBitmaps", script.bitmaps, out);
    WritePictureTable("icon", "kIcons", script.icons, out);
    // The function-local static is built on the first call to Resources(), after every embedded
    // size has been fixed at link time.
    out << "    static const ResourceBundle bundle{" << (script.dialogs.empty() ? "{}" : "kDialogs") << ", "
        << (script.bitmaps.empty() ? "{}" : "kBitmaps") << ", " << (script.icons.empty() ? "{}" : "kIcons")
        << "};\n"
        << "    return bundle;\n}\n";
}

void WriteDepfile(const std::filesystem::path& output, const std::vector<std::filesystem::path>& inputs,
                  std::ostream& out)
{
    auto escaped = [](const std::filesystem::path& file) {
        std::string text;
        for (char c : file.string()) {
            if (c == ' ' || c == '#') text += '\\';
            if (c == '$') text += '$';
            text += c;
        }
        return text;
    };
    out << escaped(output) << ":";
    // Each input goes on its own continuation line after the output's colon.
    for (const auto& input : inputs) out << " \\\n  " << escaped(input);
    out << "\n";
}

}  // namespace rescomp
