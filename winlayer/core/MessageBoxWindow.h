#pragma once
// A message box made of the layer's own windows, so that it is drawn by the
// same renderer as every dialog: the text centred above an OK button. Enter,
// Esc, the OK button and the close command all end it with IDOK.

#include <memory>
#include <string_view>

#include "winlayer/core/DialogWindow.h"

namespace winlayer::x11 {

// The box's window tree, centred over the owner (or the work area) and kept
// inside the work area. The OK button has the focus.
std::unique_ptr<DialogWindow> BuildMessageBox(std::string_view title, std::string_view text, const Window* owner,
                                              const PixelRect& workArea);

// Shows the box modally through the desktop's backend and returns IDOK.
int RunMessageBox(Window* owner, std::string_view title, std::string_view text);

}  // namespace winlayer::x11
