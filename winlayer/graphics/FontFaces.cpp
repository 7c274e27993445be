#include "winlayer/graphics/FontFaces.h"

#include <algorithm>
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

#include "winlayer/graphics/NoUsableFont.h"
#include "winlayer/graphics/SameName.h"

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
    // Compared with the requested name through SameName; the first entry that matches wins.
    std::string_view requested;
    std::vector<std::string_view> families;
};
const std::vector<StandIn>& StandIns()
{
    // A function-local static, so it is built once, on the first call.
    static const std::vector<StandIn> standIns = {
        {"Tahoma", {"Tahoma"}},
        {"Times", {"Liberation Serif"}},
        {"Monotype Corsiva", {"Z003"}},
        {"MS Sans Serif", {"MS Sans Serif", "Tahoma"}},
    };
    return standIns;
}

// One face file opened with FreeType at one pixel size.
class FreeTypeFace final : public SizedFace {
public:
    FreeTypeFace(FT_Face face, std::string family) : m_face(face), m_family(std::move(family))
    {
        const FT_Size_Metrics& metrics = m_face->size->metrics;
        // The metrics are 26.6 fixed point, and the ascent is rounded up: 710/64 ≈ 11.1 gives (710
        // + 63) >> 6 = 12. The descender is in font units, so it is scaled and negated before
        // being rounded to nearest.
        m_ascent = static_cast<int>((metrics.ascender + 63) >> 6);
        // Rounded to nearest as the classic metrics are: a line step of ascent
        // plus descent then fits two lines of 14-point Times in a result label.
        m_descent = static_cast<int>((-FT_MulFix(m_face->descender, metrics.y_scale) + 32) >> 6);
        m_lineHeight = static_cast<int>((metrics.height + 32) >> 6);
    }

    // The face owns its FT_Face; with copying deleted, it is released exactly once.
    ~FreeTypeFace() override { FT_Done_Face(m_face); }
    FreeTypeFace(const FreeTypeFace&) = delete;
    FreeTypeFace& operator=(const FreeTypeFace&) = delete;

    const std::string& Family() const override { return m_family; }
    int Ascent() const override { return m_ascent; }
    int Descent() const override { return m_descent; }
    int LineHeight() const override { return m_lineHeight; }

    const Glyph& GlyphFor(char32_t codePoint) override
    {
        // The lock is held through rendering, so two threads never render the same glyph. The
        // returned reference stays valid because unordered_map keeps element addresses across
        // rehashes and nothing is erased.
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
        // A character that fails to load is cached as an empty glyph with zero advance, so it is
        // not retried.
        if (FT_Load_Char(m_face, codePoint, FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL) != 0)
            return glyph;
        const FT_GlyphSlot slot = m_face->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        glyph.left = slot->bitmap_left;
        glyph.top = slot->bitmap_top;
        glyph.advance = static_cast<int>((slot->advance.x + 32) >> 6);
        glyph.width = static_cast<int>(bitmap.width);
        glyph.height = static_cast<int>(bitmap.rows);
        // Three bytes per pixel, rounded up to a multiple of 16: width 7 gives 21 bytes, stored as
        // 32. The padding stays zero from the assign, which Font.cpp's Blend relies on when it
        // blends whole rows.
        glyph.rowBytes = (3 * glyph.width + 15) / 16 * 16;
        glyph.coverage.assign(static_cast<std::size_t>(glyph.rowBytes) * glyph.height, 0);
        for (int y = 0; y < glyph.height; ++y) {
            // Pitch is signed, and the product is taken as ptrdiff_t before it offsets the buffer.
            const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
            for (int x = 0; x < glyph.width; ++x) {
                unsigned char value = 0;
                // One bit per pixel, most significant bit first: x = 10 reads byte 1, bit 5.
                if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO)  // bitmap-only faces
                    value = (row[x / 8] >> (7 - x % 8)) & 1 ? 255 : 0;
                else if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY)
                    value = static_cast<unsigned char>(row[x] * 255 / std::max(bitmap.num_grays - 1, 1));
                unsigned char* channels = &glyph.coverage[static_cast<std::size_t>(y) * glyph.rowBytes + 3 * x];
                // The same value goes to all three channels, so the coverage is greyscale rather
                // than subpixel.
                channels[0] = channels[1] = channels[2] = value;
            }
        }
        return glyph;
    }

    FT_Face m_face;
    std::string m_family;
    int m_ascent = 0;
    int m_descent = 0;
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
        // Faces must be released before FT_Done_FreeType, because they belong to the library.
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
        // The key is the requested name, not the family found, so two names that resolve to one
        // file open it separately.
        auto key = std::make_pair(std::string(requested), pixelSize);
        auto found = m_faces.find(key);
        if (found != m_faces.end())
            return *found->second;
        // If Open throws, nothing is stored, and a later call tries again.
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
        // For example, "MS Sans Serif" tries MS Sans Serif and then Tahoma.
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
        // Giving the pixel size lets fontconfig prefer a bitmap strike of that size.
        FcPatternAddDouble(pattern, FC_PIXEL_SIZE, pixelSize);
        FcConfigSubstitute(m_config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        FcPattern* match = FcFontMatch(m_config, pattern, &result);
        // The match is a separate pattern and is destroyed at the end.
        FcPatternDestroy(pattern);
        if (match == nullptr)
            return std::nullopt;

        std::optional<FontFile> file;
        FcChar8* path = nullptr;
        FcChar8* matchedFamily = nullptr;
        int index = 0;
        if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
            FcPatternGetInteger(match, FC_INDEX, 0, &index);
            // A face may list several family names. With exact, the first one that
            // SameName-matches is taken; otherwise the first one listed. That name becomes the
            // face's Family.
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
                    return new FreeTypeFace(face, file->family);
        // The loose pass accepts whatever fontconfig returns for the requested name, and then for
        // DejaVu Sans.
        for (const std::string& family : {std::string(requested), std::string("DejaVu Sans")})
            if (auto file = Match(family, pixelSize, false))
                if (FT_Face face = Load(*file, pixelSize))
                    return new FreeTypeFace(face, file->family);
        throw NoUsableFont();
    }

    FT_Face Load(const FontFile& file, int pixelSize)
    {
        FT_Face face = nullptr;
        if (FT_New_Face(m_library, file.path.c_str(), file.index, &face) != 0)
            return nullptr;
        bool sized = false;
        // For example, with strikes of 10, 13 and 16 and a request for 12, the 13 strike is
        // chosen. On a tie, the earlier strike stays.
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
        // A face that is neither scalable nor has strikes, or that fails to size, is closed so
        // that Open can move on to the next candidate.
        if (!sized) {
            FT_Done_Face(face);
            return nullptr;
        }
        return face;
    }

    FT_Library m_library = nullptr;
    FcConfig* m_config = nullptr;
    std::mutex m_mutex;
    // The raw pointers own their faces; the destructor deletes them.
    std::map<std::pair<std::string, int>, SizedFace*> m_faces;
};

}  // namespace

SizedFace& OpenFace(std::string_view faceName, int pixelSize)
{
    return FaceStore::Instance().Get(faceName, pixelSize);
}

}  // namespace winlayer
