#pragma once
// Draws a top-level window's frame (see WindowFrame.h) in the classic colours:
// the caption bar active or inactive, the pressed caption box sunk.

namespace winlayer {

class Painter;
class Window;

// painter draws on the outer window, (0, 0) at its top-left corner.
void PaintFrame(const Window& topLevel, Painter& painter, bool active);

}  // namespace winlayer
