/*
 * Sets text with Pango on a Cairo context. A TextBlock builds and owns one layout made from a
 * TextStyle and a piece of markup, and frees it when destroyed. Its extents and Draw work through
 * the context it was made with. DrawCentredText builds a short-lived block, measures its ink and
 * places it. UseCrispText sets hinting and antialiasing options on a context.
 */
#include "Text.h"

#include <cmath>

namespace picturegen {

void UseCrispText(cairo_t* cr) {
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

TextBlock::TextBlock(cairo_t* cr, const std::string& markup, const TextStyle& style, int wrapWidth)
    : m_cr(cr), m_layout(pango_cairo_create_layout(cr)) {
    PangoFontDescription* font = pango_font_description_from_string(style.family.c_str());
    // The size is absolute, in device pixels, scaled to Pango units (PANGO_SCALE per pixel).
    pango_font_description_set_absolute_size(font, style.pixelSize * PANGO_SCALE);
    pango_font_description_set_weight(font, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(font, style.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_layout_set_font_description(m_layout, font);
    pango_font_description_free(font);
    // A language attribute is added only when a tag is given. The layout holds its own reference,
    // so the local one is dropped.
    if (!style.language.empty()) {
        PangoAttrList* attrs = pango_attr_list_new();
        pango_attr_list_insert(attrs, pango_attr_language_new(pango_language_from_string(style.language.c_str())));
        pango_layout_set_attributes(m_layout, attrs);
        pango_attr_list_unref(attrs);
    }
    // A zero or negative width leaves the layout unwrapped. Otherwise it breaks between words, and
    // inside a word too long for a line.
    if (wrapWidth > 0) {
        pango_layout_set_width(m_layout, wrapWidth * PANGO_SCALE);
        pango_layout_set_wrap(m_layout, PANGO_WRAP_WORD_CHAR);
    }
    pango_layout_set_markup(m_layout, markup.c_str(), -1);
}

TextBlock::~TextBlock() { g_object_unref(m_layout); }

PangoRectangle TextBlock::Ink() const {
    PangoRectangle ink, logical;
    // Pango fills both rectangles in one call, and the logical one is discarded here.
    pango_layout_get_pixel_extents(m_layout, &ink, &logical);
    return ink;
}

PangoRectangle TextBlock::Logical() const {
    PangoRectangle ink, logical;
    pango_layout_get_pixel_extents(m_layout, &ink, &logical);
    return logical;
}

void TextBlock::Draw(double x, double y, Rgb colour) const {
    SetSource(m_cr, colour);
    cairo_move_to(m_cr, x, y);
    pango_cairo_show_layout(m_cr, m_layout);
}

void DrawCentredText(cairo_t* cr, const std::string& text, const TextStyle& style, double cx, double cy,
                     Rgb colour) {
    TextBlock block(cr, text, style);
    const PangoRectangle ink = block.Ink();
    // Subtracting the ink offset and half the ink size centres the visible glyphs, not the layout
    // box. Ink x 1 and width 40 at cx 60 put the layout at x 39. Rounding keeps hinted glyphs on
    // whole pixels.
    block.Draw(std::round(cx - ink.x - ink.width / 2.0), std::round(cy - ink.y - ink.height / 2.0), colour);
}

}  // namespace picturegen
