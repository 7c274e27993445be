#pragma once
// Text set with Pango on a Cairo context: shaping for every script, fonts
// chosen by family list, sizes in pixels.

#include <cairo.h>
#include <pango/pangocairo.h>

#include <string>
#include <utility>

#include "Raster.h"

namespace picturegen {

struct TextStyle {
    TextStyle(std::string familyList, double size, bool isBold = false, bool isItalic = false,
              std::string languageTag = {})
        : family(std::move(familyList)), pixelSize(size), bold(isBold), italic(isItalic),
          language(std::move(languageTag)) {}

    std::string family;  // one family or a comma-separated list
    double pixelSize;
    bool bold;
    bool italic;
    std::string language;  // e.g. "ja"; picks the right glyph forms in CJK fonts
};

// A Pango layout for one piece of text (markup allowed), owned.
class TextBlock {
public:
    TextBlock(cairo_t* cr, const std::string& markup, const TextStyle& style, int wrapWidth = -1);
    ~TextBlock();
    TextBlock(const TextBlock&) = delete;
    TextBlock& operator=(const TextBlock&) = delete;

    PangoLayout* Layout() const { return m_layout; }
    // The extents of the ink, relative to the layout's top-left corner.
    PangoRectangle Ink() const;
    PangoRectangle Logical() const;
    // Draws with the layout's top-left corner at (x, y).
    void Draw(double x, double y, Rgb colour) const;

private:
    cairo_t* m_cr;
    PangoLayout* m_layout;
};

// Hinted, grey-antialiased text: crisp at the small sizes of the pictures.
void UseCrispText(cairo_t* cr);

// Draws one line of text so that its ink is centred on (cx, cy).
void DrawCentredText(cairo_t* cr, const std::string& text, const TextStyle& style, double cx, double cy,
                     Rgb colour);

}  // namespace picturegen
