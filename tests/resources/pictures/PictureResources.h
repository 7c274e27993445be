#pragma once
// The pictures compiled into the program, as the tests see them: the bytes of
// each .bmp and .ico file by number, and any number that appears twice.

#include <map>
#include <vector>

namespace corvex::picturetest {

using Bytes = std::vector<unsigned char>;

struct PictureResources {
    std::map<int, Bytes> bitmaps;
    std::map<int, Bytes> icons;
    std::vector<int> repeatedNumbers;
};

const PictureResources& LoadPictureResources();

}  // namespace corvex::picturetest
