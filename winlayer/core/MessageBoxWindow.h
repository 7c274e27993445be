#pragma once
// A message box made of the layer's own windows, so that it is drawn by the
// same renderer as every dialog and shown by any backend: the text centred
// above an OK button. Enter, Esc, the OK button and the close command all end
// it with IDOK.

#include <memory>
#include <string_view>

#include "winlayer/core/DialogWindow.h"

namespace winlayer {

// The box's window tree, at the screen's top-left corner. The OK button has
// the focus.
std::unique_ptr<DialogWindow> BuildMessageBox(std::string_view title, std::string_view text);

// Shows the box modally over the owner (over the work area without one), as
// dialogs open over theirs (Window::PlaceCentredOver), serves it until it is
// ended and returns IDOK.
int RunMessageBox(Window* owner, std::string_view title, std::string_view text);

}  // namespace winlayer
