#pragma once
// Where the main window's two layouts put its controls, written out from the
// layouts' own tables independently of the program's code: the outer window
// size and each placed control's rectangle in client pixels.

#include <string>
#include <vector>

namespace expected {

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

}  // namespace expected
