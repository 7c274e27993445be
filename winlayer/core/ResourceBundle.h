#pragma once
// The compiled resource script: dialog templates and embedded pictures, looked
// up by number. The resource compiler in tools/ writes the one definition of
// Resources() that a program links.

#include <cstdint>
#include <span>
#include <string_view>

namespace winlayer {

// One control of a dialog template. Positions are in dialog units.
struct ControlTemplate {
    int id;
    std::string_view className;  // "Button", "Static", ...
    std::string_view text;       // caption, empty when the text names a resource
    int textResource;            // the picture number a bitmap static names, else 0
    std::uint32_t style;
    std::uint32_t exStyle;
    int x, y, cx, cy;
};

struct DialogTemplate {
    int id;
    std::uint32_t style;
    std::uint32_t exStyle;
    int x, y, cx, cy;  // dialog units
    std::string_view caption;
    int fontPointSize;
    std::string_view fontFace;
    std::span<const ControlTemplate> controls;  // template order
};

// The bytes of a .bmp or .ico file as the script named it.
struct BinaryResource {
    int id;
    std::span<const unsigned char> bytes;
};

struct ResourceBundle {
    std::span<const DialogTemplate> dialogs;
    std::span<const BinaryResource> bitmaps;
    std::span<const BinaryResource> icons;
};

const ResourceBundle& Resources();

}  // namespace winlayer
