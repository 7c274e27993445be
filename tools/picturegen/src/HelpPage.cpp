#include "HelpPage.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "CardFaces.h"
#include "CommandButtons.h"
#include "Felt.h"
#include "LineBreaks.h"
#include "SuitShapes.h"
#include "TableArt.h"
#include "Text.h"
#include "resources/PictureNumbers.h"

namespace picturegen {
namespace {

constexpr Rgb kTextColour{255, 255, 255};

// ---- The main window in its table layout, from which the cut-outs come ----

constexpr int kPanelLeft = 488, kPanelTop = 109;
constexpr int kLabelX = 205, kLabelY = 4, kLabelWidth = 73, kLabelHeight = 47;
constexpr int kSeatFirstX = 205, kSeatSecondX = 228, kSeatY = 53;
constexpr int kShownAce = 40;   // ace of hearts
constexpr int kShownKing = 13;  // king of spades

void DrawResultLabel(cairo_t* cr, int x, int y, int w, int h) {
    const Rgb face{212, 208, 200}, light{255, 255, 255}, shade{128, 128, 128}, dark{64, 64, 64};
    // A raised frame, then a black border line, around a plain face.
    SetSource(cr, light);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
    SetSource(cr, dark);
    cairo_rectangle(cr, x + 1, y + 1, w - 1, h - 1);
    cairo_fill(cr);
    SetSource(cr, face);
    cairo_rectangle(cr, x + 1, y + 1, w - 2, h - 2);
    cairo_fill(cr);
    SetSource(cr, shade);
    cairo_rectangle(cr, x + 2, y + h - 3, w - 3, 1);
    cairo_rectangle(cr, x + w - 3, y + 2, 1, h - 4);
    cairo_fill(cr);
    SetSource(cr, {0, 0, 0});
    cairo_set_line_width(cr, 1);
    cairo_rectangle(cr, x + 3.5, y + 3.5, w - 7, h - 7);
    cairo_stroke(cr);
    const TextStyle times{"Liberation Serif", 18};
    DrawCentredText(cr, "25.70%", times, x + w / 2.0, y + h / 2.0 - 9, {0, 0, 0});
    DrawCentredText(cr, "0.44%", times, x + w / 2.0, y + h / 2.0 + 10, {0, 0, 0});
}

Raster TableLayoutScene() {
    Raster scene = DrawTableBackground();
    for (int n = 1; n <= corvex::pictures::kCardCount; ++n) {
        const int column = (n - 1) / 13, row = ((n - 2) % 13 + 13) % 13;
        scene.Blit(DrawPanelWhiteFace(n), kPanelLeft + 24 * column, kPanelTop + 24 * row);
    }
    const char* words[] = {"new", "undo", "home site", "help"};
    for (int i = 0; i < 4; ++i) scene.Blit(DrawCommandButton(words[i], false), kPanelLeft, 2 + 17 * i);
    scene.Blit(DrawLargeCalculate(false).Crop(0, 0, 137, 137), kLargeCalculateX, kLargeCalculateY);
    // The seat's first card lies over its second.
    scene.Blit(DrawTableFace(kShownKing), kSeatSecondX, kSeatY);
    scene.Blit(DrawTableFace(kShownAce), kSeatFirstX, kSeatY);
    Canvas canvas(scene);
    UseCrispText(canvas.Cr());
    DrawResultLabel(canvas.Cr(), kLabelX, kLabelY, kLabelWidth, kLabelHeight);
    return canvas.ToRaster();
}

Raster Scaled(const Raster& source, int width, int height) {
    Canvas from(source);
    Canvas to(width, height);
    cairo_scale(to.Cr(), static_cast<double>(width) / source.Width(), static_cast<double>(height) / source.Height());
    cairo_set_source_surface(to.Cr(), from.Surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(to.Cr()), CAIRO_FILTER_BEST);
    cairo_pattern_set_extend(cairo_get_source(to.Cr()), CAIRO_EXTEND_PAD);
    cairo_paint(to.Cr());
    return to.ToRaster();
}

// A red ring drawn round one of the label's two values.
Raster Ringed(Raster cutOut, double cx, double cy) {
    Canvas canvas(cutOut);
    cairo_t* cr = canvas.Cr();
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 36, 11.5);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    SetSource(cr, {230, 20, 20});
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    return canvas.ToRaster();
}

// A cut-out set into the page at `place`, the size of the place less its
// shadow, which falls along the right and bottom edges and stays inside it.
void PlaceCutOut(Raster& page, Rect place, const Raster& cutOut) {
    constexpr int kShadow = 4;
    if (cutOut.Width() != place.width - kShadow || cutOut.Height() != place.height - kShadow)
        throw std::logic_error("cut-out does not fit its place");
    Raster region = page.Crop(place.x, place.y, place.width, place.height);
    CastShadow(region, {0, 0, cutOut.Width(), cutOut.Height()}, 3, 3, 1.0, 0.3);
    region.Blit(cutOut, 0, 0);
    page.Blit(region, place.x, place.y);
}

struct CutOuts {
    Raster panel, calculate, upperValue, lowerValue, buttons;
};

const CutOuts& MainWindowCutOuts() {
    static const CutOuts cutOuts = [] {
        const Raster scene = TableLayoutScene();
        CutOuts c;
        // The fours' lower edge, then the fives and the sixes of all four suits.
        c.panel = scene.Crop(kPanelLeft - 4, kPanelTop + 24 * 3 - 6, 101, 54);
        // The round Calculate button with a little felt around it, reduced.
        c.calculate = Scaled(scene.Crop(kLargeCalculateX - 5, kLargeCalculateY - 5, 147, 148), 83, 84);
        // Seat 1's result label with the top of its two cards.
        const Raster label = scene.Crop(kLabelX - 10, 0, 93, 87);
        c.upperValue = Ringed(label, 10 + kLabelWidth / 2.0, kLabelY + kLabelHeight / 2.0 - 9);
        c.lowerValue = Ringed(label, 10 + kLabelWidth / 2.0, kLabelY + kLabelHeight / 2.0 + 10);
        // The four command buttons.
        c.buttons = scene.Crop(kPanelLeft - 5, 0, 102, 74);
        return c;
    }();
    return cutOuts;
}

// ---- Text ----

constexpr int kIntroLeft = 25, kIntroRight = 649, kIntroTop = 29, kIntroBottom = 206;
constexpr int kIntroSpreadBottom = 203;  // where a short introduction is spread down to
constexpr int kRuleY = 214, kRuleLeft = 42, kRuleRight = 633;

struct StepBox {
    int left, right;
    double centre;  // where the lines stand when they fit
    int top, bottom;  // where they must stay
    int inkTop = 0, inkBottom = kPageHeight;  // where their letters must stay
};
constexpr StepBox kSteps[5] = {
    {26, 380, 239, 218, 262},
    {126, 535, 312, 286, 347},
    {26, 548, 373, 352, 392},
    {126, 549, 439, 396, 484},
    // The last step's letters keep to rows 491 to 548, well clear of the OK key.
    {26, 537, 519.5, 488, 556, 491, 548},
};

// Where a piece of set text lies on the page.
struct SetText {
    int height;                  // its lines at the page's pitch
    double inkTop, inkBottom;    // how far its letters reach up and down
    double firstBaseline;
};

struct Metrics {
    double fontPx;
    int pitch;
};

class Writer {
public:
    Writer(cairo_t* cr, const HelpText& text, Metrics metrics, bool draw)
        : m_cr(cr), m_text(text), m_metrics(metrics), m_draw(draw) {}

    // Sets the paragraphs of `markup` (separated by '\n') between left and
    // right, the first line's top at `top`.
    SetText Paragraphs(const std::string& markup, int left, int right, double top, bool justify, bool italic) {
        TextStyle style{m_text.family + ",Noto Sans", m_metrics.fontPx, false, italic, m_text.language};
        const bool justified = justify && SpacedWords();
        const std::string kept = justified ? KeepLastWordsTogether(markup) : markup;
        TextBlock block(m_cr, Directed(KeepTogether(kept, m_text.language)), style, right - left);
        PangoLayout* layout = block.Layout();
        pango_layout_set_justify(layout, justified);
        pango_layout_set_alignment(layout, PANGO_ALIGN_LEFT);  // mirrored for right-to-left paragraphs
        const double ascent = pango_layout_get_baseline(layout) / static_cast<double>(PANGO_SCALE);
        PangoLayoutIter* iter = pango_layout_get_iter(layout);
        SetText set{0, kPageHeight, 0, 0};
        int lines = 0;
        do {
            PangoRectangle ink, logical;
            pango_layout_iter_get_line_extents(iter, &ink, &logical);
            // The layout's own baseline for the line, and the one it is set on.
            const double layoutBaseline = pango_layout_iter_get_baseline(iter) / static_cast<double>(PANGO_SCALE);
            const double baseline = std::round(top + ascent) + lines * m_metrics.pitch;
            if (lines == 0) set.firstBaseline = baseline;
            if (ink.height > 0) {
                set.inkTop = std::min(set.inkTop, baseline + ink.y / static_cast<double>(PANGO_SCALE) - layoutBaseline);
                set.inkBottom = std::max(set.inkBottom, baseline - layoutBaseline +
                                                            (ink.y + ink.height) / static_cast<double>(PANGO_SCALE));
            }
            if (m_draw) {
                SetSource(m_cr, kTextColour);
                cairo_move_to(m_cr, left + logical.x / static_cast<double>(PANGO_SCALE), baseline);
                pango_cairo_show_layout_line(m_cr, pango_layout_iter_get_line_readonly(iter));
            }
            ++lines;
        } while (pango_layout_iter_next_line(iter));
        pango_layout_iter_free(iter);
        set.height = lines * m_metrics.pitch;
        return set;
    }

    int Bullet(const std::string& markup, int left, int right, double top) {
        constexpr int kIndent = 14;
        const SetText set = m_text.rightToLeft ? Paragraphs(markup, left, right - kIndent, top, false, false)
                                               : Paragraphs(markup, left + kIndent, right, top, false, false);
        if (m_draw) {
            // The disc stands beside the middle of its first line's letters,
            // a fixed part of the type size above their baseline. Half the
            // line pitch would not do: Arabic fonts set the baseline deep in
            // a tall line, and the disc would rise to the tops of the tallest
            // letters. Its centre falls on a whole or half pixel, so that it
            // comes out round.
            constexpr double kDiscRise = 0.56;
            const double discY = set.firstBaseline - std::round(2 * kDiscRise * m_metrics.fontPx) / 2;
            const double discX = m_text.rightToLeft ? right - 5 : left + 5;
            SetSource(m_cr, kTextColour);
            cairo_arc(m_cr, discX, discY, 2.3, 0, 2 * M_PI);
            cairo_fill(m_cr);
        }
        return set.height;
    }

    // The introduction from its top, its four parts spread down to the rule;
    // returns where it ends.
    double Introduction(double gap) {
        double y = kIntroTop;
        y += Paragraphs(m_text.introduction, kIntroLeft, kIntroRight, y, true, false).height + gap;
        for (const auto& bullet : m_text.bullets) y += Bullet(bullet, kIntroLeft, kIntroRight, y);
        y += gap;
        y += Paragraphs(m_text.closing, kIntroLeft, kIntroRight, y, true, false).height + gap;
        y += Paragraphs(m_text.greeting + "\n" + m_text.signature, kIntroLeft, kIntroRight, y, false, Slanted()).height;
        return y;
    }

    double IntroductionGap() {
        const bool drawing = m_draw;
        m_draw = false;
        const double minimum = std::round(m_metrics.pitch * 0.45);
        const double slack = kIntroSpreadBottom - Introduction(minimum);
        m_draw = drawing;
        return std::floor(minimum + std::clamp(slack / 3, 0.0, 2.0 * m_metrics.pitch));
    }

    // One step beside its picture; false when it cannot keep inside its box.
    bool Step(int index) {
        const StepBox& box = kSteps[index];
        const std::string& markup = m_text.steps[static_cast<std::size_t>(index)];
        const bool drawing = m_draw;
        m_draw = false;
        const SetText atZero = Paragraphs(markup, box.left, box.right, 0, false, false);
        m_draw = drawing;
        // Lines set from a whole-pixel top move by exactly that much.
        const double lowest = std::max<double>(box.top, std::ceil(box.inkTop - atZero.inkTop));
        const double highest = std::min<double>(box.bottom - atZero.height, std::floor(box.inkBottom - atZero.inkBottom));
        if (lowest > highest) return false;
        const double top = std::clamp(std::round(box.centre - atZero.height / 2.0), lowest, highest);
        if (m_draw) Paragraphs(markup, box.left, box.right, top, false, false);
        return true;
    }

private:
    // The closing greeting is set in italics where the script has them; the
    // Arabic, Hebrew and Far Eastern scripts have no italic tradition, and a
    // slanted copy of their letters reads worse, so they stay upright.
    bool Slanted() const {
        static const char* const kUpright[] = {"ar", "he", "zh-cn", "ja", "ko"};
        for (const char* language : kUpright)
            if (m_text.language == language) return false;
        return true;
    }

    // Chinese and Japanese set no spaces between words, so justifying would
    // pour all the slack into the few spaces around Latin words.
    bool SpacedWords() const { return m_text.language != "zh-cn" && m_text.language != "ja"; }

    // Right-to-left pages begin every paragraph with a right-to-left mark, so
    // that a paragraph opening with a Latin word still runs from the right.
    std::string Directed(const std::string& markup) const {
        if (!m_text.rightToLeft) return markup;
        std::string out = "\u200F";
        for (char c : markup) {
            out += c;
            if (c == '\n') out += "\u200F";
        }
        return out;
    }

    cairo_t* m_cr;
    const HelpText& m_text;
    Metrics m_metrics;
    bool m_draw;
};

bool Fits(cairo_t* cr, const HelpText& text, Metrics metrics) {
    Writer writer(cr, text, metrics, false);
    const bool verbose = std::getenv("PICTUREGEN_VERBOSE") != nullptr;
    if (writer.Introduction(std::round(metrics.pitch * 0.45)) > kIntroBottom) {
        if (verbose) std::fprintf(stderr, "%s %.1fpx: introduction too long\n", text.fileTag.c_str(), metrics.fontPx);
        return false;
    }
    for (int i = 0; i < 5; ++i)
        if (!writer.Step(i)) {
            if (verbose) std::fprintf(stderr, "%s %.1fpx: step %d too long\n", text.fileTag.c_str(), metrics.fontPx, i + 1);
            return false;
        }
    return true;
}

// The largest type that lets the page keep every region: about 13 pixels
// from line to line for alphabets, a little more for the scripts that need it.
Metrics ChooseMetrics(cairo_t* cr, const HelpText& text) {
    const bool tall = text.language == "ar" || text.language == "zh-cn" || text.language == "ja" ||
                      text.language == "ko";
    for (double px = tall ? 12.5 : 11.5; px >= 9; px -= 0.5) {
        const Metrics metrics{px, static_cast<int>(std::round(px * (tall ? 1.3 : 1.16)))};
        if (Fits(cr, text, metrics)) return metrics;
    }
    throw std::runtime_error("the " + text.fileTag + " page does not fit");
}

}  // namespace

Raster DrawHelpPage(const HelpText& text) {
    Raster page = FeltPatch(kPageWidth, kPageHeight, kHelpFelt);
    const CutOuts& cutOuts = MainWindowCutOuts();
    PlaceCutOut(page, {387, 226, 105, 58}, cutOuts.panel);
    PlaceCutOut(page, {25, 264, 87, 88}, cutOuts.calculate);
    PlaceCutOut(page, {559, 350, 97, 91}, cutOuts.upperValue);
    PlaceCutOut(page, {26, 394, 97, 91}, cutOuts.lowerValue);
    PlaceCutOut(page, {552, 480, 106, 78}, cutOuts.buttons);

    Canvas canvas(page);
    cairo_t* cr = canvas.Cr();
    UseCrispText(cr);
    // Text never reaches the bands that must stay felt.
    cairo_rectangle(cr, 0, kTopBand.height, kRightStrip.x, kBottomBand.y - kTopBand.height);
    cairo_clip(cr);
    Writer writer(cr, text, ChooseMetrics(cr, text), true);
    writer.Introduction(writer.IntroductionGap());
    for (int i = 0; i < 5; ++i) writer.Step(i);
    page = canvas.ToRaster();

    page.FillRect(kRuleLeft, kRuleY, kRuleRight - kRuleLeft + 1, 1, {255, 255, 255});
    return page;
}

}  // namespace picturegen
