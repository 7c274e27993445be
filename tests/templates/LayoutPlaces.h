#pragma once
// Where the main window's two layouts put its controls: the outer window size
// and each placed control's rectangle in client pixels, as the layouts are
// drawn. Tests use these to move the controls as the layouts do.

#include <string>
#include <vector>

#include "winlayer/Afx.h"

namespace templates {

struct Place {
    int id;
    int x, y, width, height;
};

struct LayoutPlaces {
    std::string name;
    int windowWidth, windowHeight;
    int shownBackground, hiddenBackground;
    std::vector<Place> places;  // every control that the layout moves
};

const LayoutPlaces& TableLayout();
const LayoutPlaces& CompactLayout();

// Sizes the window keeping its top-left corner, moves every control to its
// place without repaint, shows the layout's background and hides the other,
// shows the Calculating strip and repaints the whole window, as a layout does.
void ApplyLayout(CWnd& dialog, const LayoutPlaces& layout);

// Hides the ten result labels, as every new deal does after its layout.
void HideResultLabels(CWnd& dialog);

}  // namespace templates
