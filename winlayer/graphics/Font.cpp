#include "winlayer/graphics/Font.h"

#include <algorithm>
#include <atomic>
#include <mutex>

#include "winlayer/graphics/FontFaces.h"
#include "winlayer/graphics/Utf8.h"

namespace winlayer {
namespace {

std::atomic<int> g_liveFonts{0};

// A font shares its face (and the face's rendered glyphs) with every other
// font of that face and size. The face is found when the font is first
// measured or drawn: finding it starts fontconfig, which a window whose first
// frame shows no text need not wait for.
class CachedFont final : public Font {
public:
    CachedFont(std::string_view faceName, int pixelSize) : m_faceName(faceName), m_pixelSize(pixelSize) { ++g_liveFonts; }
    ~CachedFont() override { --g_liveFonts; }
    CachedFont(const CachedFont&) = delete;
    CachedFont& operator=(const CachedFont&) = delete;

    std::string FaceName() const override { return Face().Family(); }
    int PixelSize() const override { return m_pixelSize; }
    int Ascent() const override { return Face().Ascent(); }
    int Descent() const override { return Face().Descent(); }
    int LineHeight() const override { return Face().LineHeight(); }

    int MeasureWidth(std::string_view utf8) const override
    {
        int width = 0;
        for (char32_t codePoint : DecodeUtf8(utf8))
            width += Face().GlyphFor(codePoint).advance;
        return width;
    }

    void DrawLine(Image& target, const PixelRect& clip, int x, int baselineY, std::string_view utf8,
                  Rgb colour) const override
    {
        const PixelRect bounds = clip.Intersect({0, 0, target.Width(), target.Height()});
        for (char32_t codePoint : DecodeUtf8(utf8)) {
            const Glyph& glyph = Face().GlyphFor(codePoint);
            Blend(target, bounds, glyph, x + glyph.left, baselineY - glyph.top, colour);
            x += glyph.advance;
        }
    }

private:
    static void Blend(Image& target, const PixelRect& bounds, const Glyph& glyph, int left, int top, Rgb colour)
    {
        const PixelRect area = bounds.Intersect({left, top, left + glyph.width, top + glyph.height});
        for (int y = area.top; y < area.bottom; ++y) {
            const unsigned char* coverage =
                glyph.coverage.data() + static_cast<std::size_t>(y - top) * glyph.width + (area.left - left);
            Rgb* row = target.Row(y);
            for (int x = area.left; x < area.right; ++x) {
                const int a = coverage[x - area.left];
                // Most of a glyph's pixels are empty or solid.
                if (a == 0)
                    continue;
                if (a == 255) {
                    row[x] = colour;
                    continue;
                }
                const Rgb under = row[x];
                auto mix = [a](int over, int base) {
                    // The sum rounded and divided by 255; the shifts are exact below 65535.
                    const int sum = over * a + base * (255 - a) + 127;
                    return static_cast<std::uint8_t>((sum + 1 + (sum >> 8)) >> 8);
                };
                row[x] = Rgb{mix(colour.r, under.r), mix(colour.g, under.g), mix(colour.b, under.b)};
            }
        }
    }

    SizedFace& Face() const
    {
        std::call_once(m_opened, [this] { m_face = &OpenFace(m_faceName, m_pixelSize); });
        return *m_face;
    }

    std::string m_faceName;
    int m_pixelSize;
    mutable std::once_flag m_opened;
    mutable SizedFace* m_face = nullptr;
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
    return std::make_shared<CachedFont>(faceName, pixelSize);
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
