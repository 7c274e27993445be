#pragma once
// What a compiled resource script holds, before it is written out as C++.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace rescomp {

struct ControlSpec {
    int id = 0;
    std::string className;
    std::string text;
    int textResource = 0;  // a number in the text field names a picture
    std::uint32_t style = 0;
    std::uint32_t exStyle = 0;
    int x = 0, y = 0, cx = 0, cy = 0;
};

struct DialogSpec {
    int id = 0;
    std::uint32_t style = 0;
    std::uint32_t exStyle = 0;
    int x = 0, y = 0, cx = 0, cy = 0;
    std::string caption;
    int fontPointSize = 0;
    std::string fontFace;
    std::vector<ControlSpec> controls;
};

struct PictureSpec {
    int id = 0;
    std::filesystem::path file;  // absolute
};

struct Script {
    std::vector<DialogSpec> dialogs;
    std::vector<PictureSpec> bitmaps;
    std::vector<PictureSpec> icons;
    std::vector<std::filesystem::path> dependencies;  // every file read or embedded
};

// Reads, checks and resolves a script. Throws ScriptError on any fault.
Script CompileScript(const std::filesystem::path& script);

}  // namespace rescomp
