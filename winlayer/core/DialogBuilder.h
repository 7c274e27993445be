#pragma once
// Makes the windows of a dialog template: the dialog, hidden, and its
// controls in template order.

#include <memory>

#include "winlayer/core/ResourceBundle.h"

namespace winlayer {

class DialogWindow;

const DialogTemplate* FindDialogTemplate(int id);
std::unique_ptr<DialogWindow> BuildDialog(const DialogTemplate& dialogTemplate);

}  // namespace winlayer
