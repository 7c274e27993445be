#include "winlayer/graphics/Font.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include "winlayer/graphics/Utf8.h"

namespace winlayer {
namespace {

// Debian keeps the Wine fonts outside fontconfig's directories; these two are
// the classic dialog faces, so they join our own font configuration.
constexpr const char* kWineFontFiles[] = {
    "/usr/share/wine/fonts/tahoma.ttf",
    "/usr/share/wine/fonts/ms_sans_serif.ttf",
};

// Faces Debian does not ship, and the families standing in for them, best first.
struct StandIn {
    std::string_view requested;
    std::vector<std::string_view> families;
};
const std::vector<StandIn>& StandIns()
{
    static const std::vector<StandIn> standIns = {
        {"Tahoma", {"Tahoma"}},
        {"Times", {"Liberation Serif"}},
        {"Monotype Corsiva", {"Z003"}},
        {"MS Sans Serif", {"MS Sans Serif", "Tahoma"}},
    };
    return standIns;
}

bool SameName(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// A rendered glyph: coverage 0..255 per pixel, placed relative to the pen.
struct Glyph {
    int left = 0, top = 0, width = 0, height = 0;
    int advance = 0;
    std::vector<unsigned char> coverage;
};

// One face file opened at one pixel size, with the glyphs rendered so far.
// Faces live as long as the program: every Font of that face and size shares one.
class SizedFace {
public:
    SizedFace(FT_Face face, std::string family) : m_face(face), m_family(std::move(family))
    {
        const FT_Size_Metrics& metrics = m_face->size->metrics;
        m_ascent = static_cast<int>((metrics.ascender + 63) >> 6);
        m_lineHeight = static_cast<int>((metrics.height + 32) >> 6);
    }

    const std::string& Family() const { return m_family; }
    int Ascent() const { return m_ascent; }
    int LineHeight() const { return m_lineHeight; }

    ~SizedFace() { FT_Done_Face(m_face); }
    SizedFace(const SizedFace&) = delete;
    SizedFace& operator=(const SizedFace&) = delete;

    const Glyph& GlyphFor(char32_t codePoint)
    {
        std::lock_guard lock(m_mutex);
        auto found = m_glyphs.find(codePoint);
        if (found != m_glyphs.end())
            return found->second;
        return m_glyphs.emplace(codePoint, Render(codePoint)).first->second;
    }

private:
    Glyph Render(char32_t codePoint)
    {
        Glyph glyph;
        if (FT_Load_Char(m_face, codePoint, FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL) != 0)
            return glyph;
        const FT_GlyphSlot slot = m_face->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        glyph.left = slot->bitmap_left;
        glyph.top = slot->bitmap_top;
        glyph.advance = static_cast<int>((slot->advance.x + 32) >> 6);
        glyph.width = static_cast<int>(bitmap.width);
        glyph.height = static_cast<int>(bitmap.rows);
        glyph.coverage.resize(static_cast<std::size_t>(glyph.width) * glyph.height);
        for (int y = 0; y < glyph.height; ++y) {
            const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
            for (int x = 0; x < glyph.width; ++x) {
                unsigned char value = 0;
                if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO)  // bitmap-only faces
                    value = (row[x / 8] >> (7 - x % 8)) & 1 ? 255 : 0;
                else if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY)
                    value = static_cast<unsigned char>(row[x] * 255 / std::max(bitmap.num_grays - 1, 1));
                glyph.coverage[static_cast<std::size_t>(y) * glyph.width + x] = value;
            }
        }
        return glyph;
    }

    FT_Face m_face;
    std::string m_family;
    int m_ascent = 0;
    int m_lineHeight = 0;
    std::mutex m_mutex;
    std::unordered_map<char32_t, Glyph> m_glyphs;
};

struct FontFile {
    std::string path;
    int index = 0;
    std::string family;
};

// FreeType, our fontconfig configuration and every face opened so far, kept
// until the program ends (fontconfig hides its pointers from leak checkers, so
// it is released explicitly rather than left to the end of the process).
class FaceStore {
public:
    static FaceStore& Instance()
    {
        static FaceStore store;
        return store;
    }

    ~FaceStore()
    {
        for (auto& [key, face] : m_faces)
            delete face;
        FT_Done_FreeType(m_library);
        FcConfigDestroy(m_config);
    }

    FaceStore(const FaceStore&) = delete;
    FaceStore& operator=(const FaceStore&) = delete;

    SizedFace& Get(std::string_view requested, int pixelSize)
    {
        std::lock_guard lock(m_mutex);
        auto key = std::make_pair(std::string(requested), pixelSize);
        auto found = m_faces.find(key);
        if (found != m_faces.end())
            return *found->second;
        SizedFace* face = Open(requested, pixelSize);
        m_faces.emplace(std::move(key), face);
        return *face;
    }

private:
    FaceStore()
    {
        FT_Init_FreeType(&m_library);
        m_config = FcInitLoadConfigAndFonts();
        for (const char* file : kWineFontFiles)
            FcConfigAppFontAddFile(m_config, reinterpret_cast<const FcChar8*>(file));
    }

    // The families to try for a requested name: its stand-ins, else the name itself.
    static std::vector<std::string> Candidates(std::string_view requested)
    {
        for (const StandIn& standIn : StandIns())
            if (SameName(standIn.requested, requested))
                return {standIn.families.begin(), standIn.families.end()};
        return {std::string(requested)};
    }

    // fontconfig's best match for a family; with `exact`, only a face of that family.
    std::optional<FontFile> Match(const std::string& family, int pixelSize, bool exact)
    {
        FcPattern* pattern = FcPatternCreate();
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
        FcPatternAddDouble(pattern, FC_PIXEL_SIZE, pixelSize);
        FcConfigSubstitute(m_config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        FcPattern* match = FcFontMatch(m_config, pattern, &result);
        FcPatternDestroy(pattern);
        if (match == nullptr)
            return std::nullopt;

        std::optional<FontFile> file;
        FcChar8* path = nullptr;
        FcChar8* matchedFamily = nullptr;
        int index = 0;
        if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
            FcPatternGetInteger(match, FC_INDEX, 0, &index);
            for (int n = 0; FcPatternGetString(match, FC_FAMILY, n, &matchedFamily) == FcResultMatch; ++n) {
                const std::string name(reinterpret_cast<const char*>(matchedFamily));
                if (!exact || SameName(name, family)) {
                    file = FontFile{reinterpret_cast<const char*>(path), index, name};
                    break;
                }
            }
        }
        FcPatternDestroy(match);
        return file;
    }

    SizedFace* Open(std::string_view requested, int pixelSize)
    {
        for (const std::string& family : Candidates(requested))
            if (auto file = Match(family, pixelSize, true))
                if (FT_Face face = Load(*file, pixelSize))
                    return new SizedFace(face, file->family);
        for (const std::string& family : {std::string(requested), std::string("DejaVu Sans")})
            if (auto file = Match(family, pixelSize, false))
                if (FT_Face face = Load(*file, pixelSize))
                    return new SizedFace(face, file->family);
        std::fputs("no usable font face: is fonts-dejavu-core installed?\n", stderr);
        std::abort();
    }

    FT_Face Load(const FontFile& file, int pixelSize)
    {
        FT_Face face = nullptr;
        if (FT_New_Face(m_library, file.path.c_str(), file.index, &face) != 0)
            return nullptr;
        bool sized = false;
        if (FT_IS_SCALABLE(face)) {
            sized = FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) == 0;
        } else if (face->num_fixed_sizes > 0) {
            // A bitmap-only face: the strike nearest the size asked for.
            int best = 0;
            for (int i = 1; i < face->num_fixed_sizes; ++i)
                if (std::abs(face->available_sizes[i].height - pixelSize) <
                    std::abs(face->available_sizes[best].height - pixelSize))
                    best = i;
            sized = FT_Select_Size(face, best) == 0;
        }
        if (!sized) {
            FT_Done_Face(face);
            return nullptr;
        }
        return face;
    }

    FT_Library m_library = nullptr;
    FcConfig* m_config = nullptr;
    std::mutex m_mutex;
    std::map<std::pair<std::string, int>, SizedFace*> m_faces;
};

std::atomic<int> g_liveFonts{0};

class FreeTypeFont final : public Font {
public:
    FreeTypeFont(SizedFace& face, int pixelSize) : m_face(face), m_pixelSize(pixelSize) { ++g_liveFonts; }
    ~FreeTypeFont() override { --g_liveFonts; }
    FreeTypeFont(const FreeTypeFont&) = delete;
    FreeTypeFont& operator=(const FreeTypeFont&) = delete;

    std::string FaceName() const override { return m_face.Family(); }
    int PixelSize() const override { return m_pixelSize; }
    int Ascent() const override { return m_face.Ascent(); }
    int LineHeight() const override { return m_face.LineHeight(); }

    int MeasureWidth(std::string_view utf8) const override
    {
        int width = 0;
        for (char32_t codePoint : DecodeUtf8(utf8))
            width += m_face.GlyphFor(codePoint).advance;
        return width;
    }

    void DrawLine(Image& target, const PixelRect& clip, int x, int baselineY, std::string_view utf8,
                  Rgb colour) const override
    {
        const PixelRect bounds = clip.Intersect({0, 0, target.Width(), target.Height()});
        for (char32_t codePoint : DecodeUtf8(utf8)) {
            const Glyph& glyph = m_face.GlyphFor(codePoint);
            Blend(target, bounds, glyph, x + glyph.left, baselineY - glyph.top, colour);
            x += glyph.advance;
        }
    }

private:
    static void Blend(Image& target, const PixelRect& bounds, const Glyph& glyph, int left, int top, Rgb colour)
    {
        const PixelRect area = bounds.Intersect({left, top, left + glyph.width, top + glyph.height});
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x) {
                const int a = glyph.coverage[static_cast<std::size_t>(y - top) * glyph.width + (x - left)];
                if (a == 0)
                    continue;
                const Rgb under = target.At(x, y);
                auto mix = [a](int over, int base) {
                    return static_cast<std::uint8_t>((over * a + base * (255 - a) + 127) / 255);
                };
                target.Set(x, y, Rgb{mix(colour.r, under.r), mix(colour.g, under.g), mix(colour.b, under.b)});
            }
    }

    SizedFace& m_face;
    int m_pixelSize;
};

// Points are 1/72 inch; the screen has 96 dots per inch.
int PixelSizeFor(int tenthsOfPoint)
{
    return std::max(1, (tenthsOfPoint * 4 + 15) / 30);
}

}  // namespace

std::shared_ptr<const Font> Font::Create(std::string_view faceName, int tenthsOfPoint)
{
    const int pixelSize = PixelSizeFor(tenthsOfPoint);
    return std::make_shared<FreeTypeFont>(FaceStore::Instance().Get(faceName, pixelSize), pixelSize);
}

std::shared_ptr<const Font> Font::System()
{
    return Create("MS Sans Serif", 80);
}

int LiveFontCount()
{
    return g_liveFonts.load();
}

}  // namespace winlayer
