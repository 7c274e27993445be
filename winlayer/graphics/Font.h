#pragma once
// Text drawing with fontconfig and FreeType at 96 dots per inch.

#include <memory>
#include <string>
#include <string_view>

#include "winlayer/graphics/Image.h"
#include "winlayer/graphics/NoUsableFont.h"

namespace winlayer {

class Font {
public:
    // A face by name at a size in tenths of a point. Face names that Debian does
    // not ship are mapped to stand-ins (e.g. "Times" to Liberation Serif);
    // fontconfig's best match serves when nothing fits better. Never null;
    // measuring or drawing throws NoUsableFont when no face at all can be opened.
    static std::shared_ptr<const Font> Create(std::string_view faceName, int tenthsOfPoint);
    // The font of labels that were given none.
    static std::shared_ptr<const Font> System();

    virtual ~Font() = default;

    virtual std::string FaceName() const = 0;   // the face actually used
    virtual int PixelSize() const = 0;
    virtual int Ascent() const = 0;             // pixels above the baseline
    virtual int Descent() const = 0;            // pixels below the baseline
    // Ascent and descent without the line gap: the step between the lines of
    // a multi-line label, as the classic static control stacks them.
    int Height() const { return Ascent() + Descent(); }
    virtual int LineHeight() const = 0;         // pixels from one baseline to the next
    virtual int MeasureWidth(std::string_view utf8) const = 0;
    // Draws one line with its baseline at y, clipped to clip.
    virtual void DrawLine(Image& target, const PixelRect& clip, int x, int baselineY,
                          std::string_view utf8, Rgb colour) const = 0;
};

// Live Font objects, for tests that check nothing leaks.
int LiveFontCount();

}  // namespace winlayer
