// Draws every picture of the program into a resources directory:
//   picturegen RESOURCES_DIR [--sheets DIR]
// --sheets also writes contact sheets of the stored pictures as PNG files.

#include <cstring>
#include <iostream>

#include "PictureSet.h"

int main(int argc, char** argv) {
    if (argc != 2 && !(argc == 4 && std::strcmp(argv[2], "--sheets") == 0)) {
        std::cerr << "usage: picturegen RESOURCES_DIR [--sheets DIR]\n";
        return 2;
    }
    try {
        const auto pictures = picturegen::DrawAllPictures();
        const auto stored = picturegen::WritePictures(pictures, argv[1]);
        if (argc == 4) picturegen::WriteContactSheets(stored, argv[3]);
        std::cout << "wrote " << stored.size() << " pictures\n";
    } catch (const std::exception& e) {
        std::cerr << "picturegen: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
