#pragma once
// The words of the fourteen help pages. Each page says the same in its own
// language: what the program does, why it matters, a greeting, and then how
// to use the main window beside pictures of it. Pango markup: <b> marks the
// program's name in the introduction and the buttons' words in the steps.

#include <array>
#include <string>
#include <vector>

namespace picturegen {

struct HelpText {
    std::string fileTag;   // names the picture file, e.g. "english"
    int page;              // picture number
    std::string language;  // for Pango: picks glyph forms and line breaking
    std::string family;    // a plain sans-serif that covers the script
    bool rightToLeft;
    std::string introduction;
    std::array<std::string, 3> bullets;
    std::string closing;
    std::string greeting;
    std::string signature;
    // One per pictured control; lines inside one step are separated by '\n'.
    std::array<std::string, 5> steps;
};

const std::vector<HelpText>& HelpTexts();

}  // namespace picturegen
