#pragma once
// Moving the template's controls as the main window's layouts do, for tests
// of the template alone.

#include "tests/support/ExpectedLayouts.h"
#include "winlayer/Afx.h"

namespace templates {

using expected::CompactLayout;
using expected::LayoutPlaces;
using expected::Place;
using expected::TableLayout;

// Sizes the window keeping its top-left corner, moves every control to its
// place without repaint, shows the layout's background and hides the other,
// shows the Calculating strip and repaints the whole window, as a layout does.
void ApplyLayout(CWnd& dialog, const LayoutPlaces& layout);

// Hides the ten result labels, as every new deal does after its layout.
void HideResultLabels(CWnd& dialog);

}  // namespace templates
