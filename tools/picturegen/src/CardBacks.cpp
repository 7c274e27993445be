#include "CardBacks.h"

namespace picturegen {
namespace {

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kDarkRed{128, 12, 20};
constexpr Rgb kMaroon{118, 16, 32};

}  // namespace

Raster DrawLargeCardBack() {
    Raster back(50, 68, Rgb{72, 72, 72});
    back.FillRect(1, 1, 48, 66, kWhite);
    back.FillRect(3, 3, 44, 62, kDarkRed);
    back.FillRect(5, 5, 40, 58, kWhite);
    back.FillRect(6, 6, 38, 56, kDarkRed);
    // Rows of dashes three pixels long, every third row, each row shifted by
    // half a step against the one above.
    for (int row = 0, y = 8; y <= 59; ++row, y += 3) {
        const int shift = row % 2 == 0 ? 0 : 3;
        for (int x = 8 + shift; x + 2 <= 42; x += 6) back.FillRect(x, y, 3, 1, kWhite);
    }
    return back;
}

Raster DrawSmallCardBack() {
    Raster back(29, 37, kWhite);
    back.FillRect(1, 1, 27, 35, kMaroon);
    back.FillRect(3, 3, 23, 31, kWhite);
    back.FillRect(4, 4, 21, 29, kMaroon);
    for (int row = 0, y = 6; y <= 30; ++row, y += 2) {
        const int shift = row % 2 == 0 ? 0 : 1;
        for (int x = 6 + shift; x <= 22; x += 2) back.Set(x, y, kWhite);
    }
    return back;
}

}  // namespace picturegen
