// The statements of a script: dialogs built from CONTROL lines, and pictures.
//
//   id DIALOGEX x, y, cx, cy
//   STYLE style  EXSTYLE style  CAPTION "text"  FONT size, "face"[, weight[, italic[, charset]]]
//   BEGIN
//       CONTROL "text" or picture id, id, "class", style, x, y, cx, cy[, exstyle]
//   END
//   id BITMAP "file.bmp"
//   id ICON "file.ico"

#include <climits>
#include <fstream>
#include <map>

#include "Expression.h"
#include "Preprocessor.h"
#include "Script.h"
#include "TokenStream.h"
#include "winlayer/Constants.h"

namespace rescomp {
namespace {

namespace fs = std::filesystem;

// As in other resource compilers: a dialog without STYLE is a bordered popup,
// every control is a visible child unless its style says NOT WS_VISIBLE.
constexpr std::uint32_t kDefaultDialogStyle = WS_POPUP | WS_BORDER | WS_SYSMENU;
constexpr std::uint32_t kDefaultControlStyle = WS_CHILD | WS_VISIBLE;

// Walks the preprocessed tokens once through a TokenStream, one Statement per resource, and fills
// m_script. m_seen keeps the first location of each (kind, id), so dialog 1 and bitmap 1 may
// coexist, while a second bitmap 1 is reported together with the first one's place.
class ScriptParser {
public:
    explicit ScriptParser(const std::vector<Token>& tokens) : m_tokens(tokens) {}

    // Statements follow each other up to the End token that the preprocessor appends.
    Script Run()
    {
        while (!m_tokens.AtEnd()) Statement();
        return std::move(m_script);
    }

private:
    // Reads a whole expression and reports a range fault at its first token. Every caller passes a
    // high of at most INT_MAX, so the cast keeps the value.
    int ReadInt(long long low, long long high, const std::string& what)
    {
        SourceLocation where = m_tokens.Peek().where;
        std::int64_t value = ReadExpression(m_tokens);
        if (value < low || value > high)
            throw ScriptError(where, what + " " + std::to_string(value) + " is out of range " +
                                         std::to_string(low) + ".." + std::to_string(high));
        return static_cast<int>(value);
    }
    // Coordinates and sizes are limited to the 16-bit signed range -32768..32767.
    int ReadCoordinate(const char* what) { return ReadInt(SHRT_MIN, SHRT_MAX, what); }

    void Statement()
    {
        SourceLocation where = m_tokens.Peek().where;
        // The id may be any expression, such as a name defined in a header.
        int id = ReadInt(1, 65535, "resource id");
        const Token& kind = m_tokens.Peek();
        if (IsKeyword(kind, "DIALOGEX")) {
            m_tokens.Take();
            NoteId("DIALOGEX", id, where);
            Dialog(id);
        } else if (IsKeyword(kind, "BITMAP")) {
            m_tokens.Take();
            NoteId("BITMAP", id, where);
            // A bitmap file must begin with the two bytes "BM".
            m_script.bitmaps.push_back(Picture(id, "BM", "a Windows bitmap (.bmp)"));
        } else if (IsKeyword(kind, "ICON")) {
            m_tokens.Take();
            NoteId("ICON", id, where);
            // The icon magic contains NUL bytes, so the string is built with an explicit length of
            // 4; a plain literal would stop at the first NUL.
            m_script.icons.push_back(Picture(id, std::string("\0\0\1\0", 4), "an icon (.ico)"));
        } else {
            m_tokens.Fail("expected DIALOGEX, BITMAP or ICON but found " + TokenStream::Describe(kind));
        }
    }

    void NoteId(const std::string& kind, int id, const SourceLocation& where)
    {
        // try_emplace leaves the first location in place, so the message can name it.
        auto [it, added] = m_seen.try_emplace({kind, id}, where);
        if (!added)
            throw ScriptError(where, "duplicate " + kind + " " + std::to_string(id) + " (first at " +
                                         it->second.file + ":" + std::to_string(it->second.line) + ")");
    }

    void Dialog(int id)
    {
        DialogSpec dialog;
        dialog.id = id;
        // STYLE replaces this default entirely, because ReadStyle starts from 0 here: "STYLE
        // WS_CHILD" yields WS_CHILD alone, and NOT inside STYLE clears nothing from the default.
        dialog.style = kDefaultDialogStyle;
        ReadRectangle(dialog.x, dialog.y, dialog.cx, dialog.cy);
        bool hasFont = false;
        for (;;) {
            const Token& option = m_tokens.Peek();
            if (IsKeyword(option, "STYLE")) {
                m_tokens.Take();
                dialog.style = ReadStyle(m_tokens, 0);
            } else if (IsKeyword(option, "EXSTYLE")) {
                m_tokens.Take();
                dialog.exStyle = ReadStyle(m_tokens, 0);
            } else if (IsKeyword(option, "CAPTION")) {
                m_tokens.Take();
                dialog.caption = m_tokens.ExpectString("a caption");
            } else if (IsKeyword(option, "FONT")) {
                m_tokens.Take();
                // The font size is limited to 1..32767.
                dialog.fontPointSize = ReadInt(1, SHRT_MAX, "font size");
                m_tokens.ExpectPunctuation(",");
                dialog.fontFace = m_tokens.ExpectString("a font face");
                // Weight, italic and character set: accepted, not kept.
                for (int extra = 0; extra < 3 && m_tokens.TakeIfPunctuation(","); ++extra)
                    ReadExpression(m_tokens);
                hasFont = true;
            } else if (IsKeyword(option, "BEGIN") || option.IsPunctuation("{")) {
                m_tokens.Take();
                break;
            } else {
                m_tokens.Fail("expected STYLE, EXSTYLE, CAPTION, FONT or BEGIN but found " +
                              TokenStream::Describe(option));
            }
        }
        // DS_SETFONT is added after all options, so it also holds when STYLE comes after FONT.
        if (hasFont) dialog.style |= DS_SETFONT;  // the template then carries the font

        for (;;) {
            const Token& next = m_tokens.Peek();
            if (IsKeyword(next, "END") || next.IsPunctuation("}")) {
                m_tokens.Take();
                break;
            }
            if (!IsKeyword(next, "CONTROL"))
                m_tokens.Fail("expected CONTROL or END but found " + TokenStream::Describe(next));
            m_tokens.Take();
            dialog.controls.push_back(Control());
        }
        m_script.dialogs.push_back(std::move(dialog));
    }

    ControlSpec Control()
    {
        ControlSpec control;
        // A string is the control's text. Otherwise an expression in 1..65535 names a picture, and
        // the text stays empty.
        if (m_tokens.Peek().kind == TokenKind::String)
            control.text = m_tokens.Take().text;
        else
            control.textResource = ReadInt(1, 65535, "picture id");
        m_tokens.ExpectPunctuation(",");
        // Control ids accept the full int range, unlike resource ids.
        control.id = ReadInt(INT_MIN, INT_MAX, "control id");
        m_tokens.ExpectPunctuation(",");
        control.className = m_tokens.ExpectString("a window class");
        m_tokens.ExpectPunctuation(",");
        // Starting from WS_CHILD | WS_VISIBLE means only NOT WS_VISIBLE can hide a control.
        control.style = ReadStyle(m_tokens, kDefaultControlStyle);
        m_tokens.ExpectPunctuation(",");
        ReadRectangle(control.x, control.y, control.cx, control.cy);
        // The extended style is optional and starts from 0.
        if (m_tokens.TakeIfPunctuation(",")) control.exStyle = ReadStyle(m_tokens, 0);
        return control;
    }

    void ReadRectangle(int& x, int& y, int& cx, int& cy)
    {
        x = ReadCoordinate("x");
        m_tokens.ExpectPunctuation(",");
        y = ReadCoordinate("y");
        m_tokens.ExpectPunctuation(",");
        cx = ReadCoordinate("width");
        m_tokens.ExpectPunctuation(",");
        cy = ReadCoordinate("height");
    }

    // The file is found beside the script line that names it.
    PictureSpec Picture(int id, const std::string& magic, const std::string& kind)
    {
        // The location is taken from the string token itself. A string that came from a #define
        // keeps the place of its definition, so the file is then looked for beside that
        // definition.
        SourceLocation where = m_tokens.Peek().where;
        std::string name = m_tokens.ExpectString("a file name");
        fs::path file = fs::absolute(fs::path(where.file).parent_path() / name).lexically_normal();
        std::ifstream in(file, std::ios::binary);
        // Opening a directory as a stream may succeed, so directories are refused separately.
        if (!in || fs::is_directory(file)) throw ScriptError(where, "cannot open '" + file.string() + "'");
        std::string start(magic.size(), '\0');
        in.read(start.data(), static_cast<std::streamsize>(start.size()));
        // Only the leading bytes are read; a file shorter than the magic and one whose leading
        // bytes differ are both rejected.
        if (in.gcount() != static_cast<std::streamsize>(magic.size()) || start != magic)
            throw ScriptError(where, "'" + file.string() + "' is not " + kind);
        return PictureSpec{id, file};
    }

    TokenStream m_tokens;
    Script m_script;
    std::map<std::pair<std::string, int>, SourceLocation> m_seen;
};

}  // namespace

// Preprocessing must finish before parsing. The dependencies list the files read first, in reading
// order, then every bitmap, then every icon, each in script order.
Script CompileScript(const fs::path& script)
{
    Preprocessor preprocessor;
    std::vector<Token> tokens = preprocessor.Run(script);
    Script result = ScriptParser(tokens).Run();
    result.dependencies = preprocessor.FilesRead();
    for (const auto* pictures : {&result.bitmaps, &result.icons})
        for (const PictureSpec& picture : *pictures) result.dependencies.push_back(picture.file);
    return result;
}

}  // namespace rescomp
