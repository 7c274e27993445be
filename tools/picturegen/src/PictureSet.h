#pragma once
// Every picture of the program with its number, file name and storage, and
// the writing of the picture files and of the resource script that names them.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Raster.h"

namespace picturegen {

enum class Storage {
    kStandard16,   // 4 bits, the standard 16-colour table
    kAdaptive16,   // 4 bits, a table of its own
    kAdaptive256,  // 8 bits, a table of its own
    kRgb555,       // 16 bits
    kRgb24,        // 24 bits
    kIcon16,       // a 16-colour icon with the standard table
};

struct Picture {
    int number;
    std::string name;  // the file is pictures/NNN-name.bmp (or .ico)
    Storage storage;
    Raster raster;
    // For 8-bit pictures: a region whose colours get table entries of their
    // own, so that the same content always comes out the same.
    std::optional<Rect> kept = std::nullopt;
    // For 8-bit pictures: the colours that the rest of the table is made from,
    // when pictures should share it; empty to use the picture's own.
    std::vector<Rgb> groundSample = {};
};

std::vector<Picture> DrawAllPictures();

// Writes resources/pictures/... and resources/pictures.rc; returns the
// pictures as stored (after reduction to their colour tables).
std::vector<Picture> WritePictures(const std::vector<Picture>& pictures, const std::filesystem::path& resources);

// Contact sheets of what was stored, for looking at: the small pictures
// enlarged twice, and the help pages at half size.
void WriteContactSheets(const std::vector<Picture>& stored, const std::filesystem::path& directory);

}  // namespace picturegen
