#pragma once
// The resource bundle the layer's tests run against: a small main dialog, a
// small nested dialog and pictures made in memory with known colours.

#include <vector>

#include "winlayer/graphics/Image.h"

namespace fixture {

// Dialog templates.
inline constexpr int kMainDialog = 100;
inline constexpr int kNestedDialog = 101;
inline constexpr int kMissingDialog = 999;

// Controls of the main dialog, in template order.
inline constexpr int kButtonA = 1001;       // bitmap button, first tab stop after OK
inline constexpr int kButtonB = 1002;       // bitmap button
inline constexpr int kButtonC = 1003;       // bitmap button, created disabled
inline constexpr int kLabel = 1004;         // framed, centred label
inline constexpr int kBackground = 1005;    // SS_BITMAP static covering the top-left corner
inline constexpr int kButtonUnder = 1006;   // transparent bitmap button lying under the background
inline constexpr int kPushButton = 1007;    // plain push button
inline constexpr int kHiddenButton = 1008;  // created hidden
inline constexpr int kNoticeStatic = 1009;  // SS_BITMAP static with SS_NOTIFY

// Controls of the nested dialog.
inline constexpr int kNestedButton = 1101;
inline constexpr int kNestedPicture = 1102;

// Pictures.
inline constexpr int kFeltPicture = 201;   // 100 x 120, the background
inline constexpr int kPagePicture = 202;   // 40 x 30
inline constexpr int kUpPicture = 301;     // 20 x 15 each
inline constexpr int kSelectedPicture = 302;
inline constexpr int kFocusPicture = 303;
inline constexpr int kDisabledPicture = 304;
inline constexpr int kLargePicture = 305;  // 50 x 40: larger than the buttons
inline constexpr int kSecondPage = 306;    // 60 x 50
inline constexpr int kIcon = 128;

inline constexpr winlayer::Rgb kFelt{10, 120, 10};
inline constexpr winlayer::Rgb kPage{20, 40, 200};
inline constexpr winlayer::Rgb kUp{250, 0, 0};
inline constexpr winlayer::Rgb kSelected{0, 250, 0};
inline constexpr winlayer::Rgb kFocus{0, 0, 250};
inline constexpr winlayer::Rgb kDisabled{120, 120, 0};
inline constexpr winlayer::Rgb kLarge{250, 250, 0};
inline constexpr winlayer::Rgb kSecond{0, 200, 200};
inline constexpr winlayer::Rgb kIconColour{200, 0, 200};

// A .bmp file of 24 bits per pixel filled with one colour.
std::vector<unsigned char> MakeBitmapFile(int width, int height, winlayer::Rgb colour);
// An .ico file with one 32 x 32 image of 24 bits per pixel and an empty mask.
std::vector<unsigned char> MakeIconFile(winlayer::Rgb colour);

}  // namespace fixture
