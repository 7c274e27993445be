#include "winlayer/graphics/Font.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <mutex>

#include "winlayer/graphics/FontFaces.h"
#include "winlayer/graphics/GlyphBlend.h"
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
        ForEachGlyph(utf8, [&](const Glyph& glyph) { width += glyph.advance; });
        return width;
    }

    void DrawLine(Image& target, const PixelRect& clip, int x, int baselineY, std::string_view utf8,
                  Rgb colour) const override
    {
        const PixelRect bounds = clip.Intersect({0, 0, target.Width(), target.Height()});
        const ColourRun run(colour);
        ForEachGlyph(utf8, [&](const Glyph& glyph) {
            Blend(target, bounds, glyph, x + glyph.left, baselineY - glyph.top, run);
            x += glyph.advance;
        });
    }

private:
    // Calls `use` with the glyph of each character in turn. Text is nearly
    // always ASCII: its glyphs are kept at hand, found without decoding the
    // text or taking the face's lock.
    template <typename Use>
    void ForEachGlyph(std::string_view utf8, Use use) const
    {
        if (std::ranges::all_of(utf8, [](char c) { return static_cast<unsigned char>(c) < kAscii; })) {
            for (char c : utf8)
                use(AsciiGlyph(static_cast<unsigned char>(c)));
            return;
        }
        for (char32_t codePoint : DecodeUtf8(utf8))
            use(codePoint < kAscii ? AsciiGlyph(codePoint) : Face().GlyphFor(codePoint));
    }

    // The face keeps every glyph it renders where it is until the program ends.
    const Glyph& AsciiGlyph(char32_t codePoint) const
    {
        std::atomic<const Glyph*>& kept = m_asciiGlyphs[codePoint];
        const Glyph* glyph = kept.load(std::memory_order_acquire);
        if (!glyph) {
            glyph = &Face().GlyphFor(codePoint);
            kept.store(glyph, std::memory_order_release);
        }
        return *glyph;
    }

    static void Blend(Image& target, const PixelRect& bounds, const Glyph& glyph, int left, int top,
                      const ColourRun& colour)
    {
        const PixelRect area = bounds.Intersect({left, top, left + glyph.width, top + glyph.height});
        if (area.IsEmpty())
            return;
        // A whole row, padding included, when the padding's pixels lie inside
        // the image: zero coverage leaves them as they are. A glyph cut at a
        // side blends only what shows.
        const int rowEnd = 3 * (target.Width() - area.left);
        const bool wholeRows =
            area.left == left && area.right == left + glyph.width && glyph.rowBytes <= rowEnd;
        const int count = wholeRows ? glyph.rowBytes : 3 * area.Width();
        for (int y = area.top; y < area.bottom; ++y) {
            const unsigned char* coverage =
                glyph.coverage.data() + static_cast<std::size_t>(y - top) * glyph.rowBytes + 3 * (area.left - left);
            BlendBytes(reinterpret_cast<std::uint8_t*>(target.Row(y) + area.left), coverage, count, colour);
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
    static constexpr unsigned kAscii = 128;
    mutable std::array<std::atomic<const Glyph*>, kAscii> m_asciiGlyphs{};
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
