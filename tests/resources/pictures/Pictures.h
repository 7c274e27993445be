#pragma once
// Decoded pictures by number, for the tests.

#include <gtest/gtest.h>

#include "BmpFile.h"

namespace corvex::picturetest {

// The bitmap of that number, decoded; nullptr (and a recorded failure) when
// the number is missing or its file is not a valid .bmp.
const BmpImage* Bitmap(int number);

}  // namespace corvex::picturetest
