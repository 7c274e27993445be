// Reads the pictures the way the resource compiler does: the lines of
// resources/pictures.rc name each picture's number, kind and file.

#include <fstream>
#include <regex>
#include <set>
#include <stdexcept>
#include <string>

#include "PictureResources.h"

namespace corvex::picturetest {
namespace {

Bytes ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A missing or unreadable file throws instead of yielding empty bytes.
    if (!in) throw std::runtime_error("cannot read " + path);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

PictureResources Load() {
    const std::string directory = CORVEX_RESOURCES_DIR;
    std::ifstream script(directory + "/pictures.rc");
    if (!script) throw std::runtime_error("cannot read pictures.rc");
    // Only lines naming a number, BITMAP or ICON and a quoted file match; every other line is
    // skipped without notice.
    const std::regex line(R"(^\s*(\d+)\s+(BITMAP|ICON)\s+\"([^\"]+)\"\s*$)");
    PictureResources resources;
    std::set<int> seen;
    std::string text;
    while (std::getline(script, text)) {
        std::smatch m;
        if (!std::regex_match(text, m, line)) continue;
        const int number = std::stoi(m[1]);
        // A repeated number is recorded, and the later file replaces the earlier one in its table.
        if (!seen.insert(number).second) resources.repeatedNumbers.push_back(number);
        auto& table = m[2] == "ICON" ? resources.icons : resources.bitmaps;
        table[number] = ReadFile(directory + "/" + m[3].str());
    }
    return resources;
}

}  // namespace

const PictureResources& LoadPictureResources() {
    // The static is built on the first call only. If Load throws, the exception reaches the caller
    // and a later call tries again.
    static const PictureResources resources = Load();
    return resources;
}

}  // namespace corvex::picturetest
