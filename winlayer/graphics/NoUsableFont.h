#pragma once
// The failure of text when no font face at all can be opened.

#include <stdexcept>

namespace winlayer {

// Thrown where text is measured or drawn and no font at all can be opened:
// nothing the program shows could be read, so it ends, saying why.
struct NoUsableFont : std::runtime_error {
    NoUsableFont() : std::runtime_error("no usable font face: is fonts-dejavu-core installed?") {}
};

}  // namespace winlayer
