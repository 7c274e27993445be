/*
 * Builds the dialog templates and single-colour pictures the layer's tests run against, and serves
 * them as one resource bundle. Each bitmap is generated in memory as a .bmp file image of a given
 * size and colour, and the icon as a one-image .ico file. The control tables give each control its
 * id, class, text, picture id, style, extended style and place in dialog units. Resources() builds
 * everything on its first call into function-local statics and returns the same bundle afterwards.
 */
#include "TestResources.h"

#include "winlayer/Constants.h"
#include "winlayer/core/ResourceBundle.h"
#include "tests/support/BmpBuilder.h"

namespace fixture {

namespace {

std::vector<std::uint32_t> Filled(int width, int height, winlayer::Rgb colour)
{
    // Packs the colour as 0x00RRGGBB: kFelt {10, 120, 10} becomes 0x0A780A.
    std::uint32_t packed = std::uint32_t(colour.r) << 16 | std::uint32_t(colour.g) << 8 | colour.b;
    // The pixel count is multiplied in size_t, so a large width times height is not computed in
    // int.
    return std::vector<std::uint32_t>(std::size_t(width) * std::size_t(height), packed);
}

}  // namespace

std::vector<unsigned char> MakeBitmapFile(int width, int height, winlayer::Rgb colour)
{
    return winlayer::test::MakeBmp({.width = width, .height = height, .pixels = Filled(width, height, colour)});
}

std::vector<unsigned char> MakeIconFile(winlayer::Rgb colour)
{
    const winlayer::test::DibSpec image{.width = 32, .height = 32, .pixels = Filled(32, 32, colour)};
    // An all-zero mask marks every pixel of the icon as drawn.
    const std::vector<std::uint32_t> nothingTransparent(32 * 32, 0);
    // One directory entry: a 32 x 32 image at 24 bits per pixel.
    return winlayer::test::MakeIco({{32, 32, 24, winlayer::test::MakeIconDib(image, nothingTransparent)}});
}

}  // namespace fixture

namespace winlayer {

namespace {

using namespace fixture;

// Shared style of the visible, tab-stop, owner-drawn buttons.
constexpr std::uint32_t kOwnerDrawn = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW;

// Children are created in this order, which sets the order a test reads back. Places and sizes are
// in dialog units; a picture static takes its picture's size rather than the 15 x 13 given here.
const ControlTemplate kMainControls[] = {
    {IDOK, "Button", "OK", 0, kOwnerDrawn, WS_EX_TRANSPARENT, 140, 120, 40, 14},
    {kButtonA, "Button", "A", 0, kOwnerDrawn, WS_EX_TRANSPARENT, 10, 10, 20, 16},
    {kButtonB, "Button", "B", 0, kOwnerDrawn, WS_EX_TRANSPARENT, 40, 10, 20, 16},
    {kButtonC, "Button", "C", 0, kOwnerDrawn | WS_DISABLED, WS_EX_TRANSPARENT, 70, 10, 20, 16},
    {kLabel, "Static", "", 0, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_GROUP | SS_CENTER,
     WS_EX_DLGMODALFRAME | WS_EX_TRANSPARENT, 100, 40, 60, 30},
    {kBackground, "Static", "", kFeltPicture, WS_CHILD | WS_VISIBLE | SS_BITMAP, 0, 0, 0, 15, 13},
    {kButtonUnder, "Button", "Under", 0, kOwnerDrawn, WS_EX_TRANSPARENT, 10, 50, 20, 16},
    {kPushButton, "Button", "Push", 0, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0, 100, 100, 40, 14},
    {kHiddenButton, "Button", "Hidden", 0, WS_CHILD | WS_TABSTOP | BS_OWNERDRAW, WS_EX_TRANSPARENT, 100, 10, 20, 16},
    {kNoticeStatic, "Static", "", kPagePicture, WS_CHILD | WS_VISIBLE | SS_BITMAP | SS_NOTIFY, 0, 170, 10, 10, 10},
};

const ControlTemplate kNestedControls[] = {
    {IDOK, "Button", "OK", 0, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0, 50, 40, 30, 14},
    {kNestedButton, "Button", "Go", 0, kOwnerDrawn, WS_EX_TRANSPARENT, 10, 40, 30, 14},
    {kNestedPicture, "Static", "", kPagePicture, WS_CHILD | WS_VISIBLE | SS_BITMAP, 0, 0, 0, 15, 13},
};

// The main dialog carries WS_VISIBLE and the nested one does not; both use a client area given in
// dialog units, 200 x 150 and 100 x 60.
const DialogTemplate kDialogs[] = {
    {kMainDialog, WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | DS_MODALFRAME | DS_SETFONT,
     WS_EX_APPWINDOW | WS_EX_CLIENTEDGE, 0, 0, 200, 150, "Test dialog", 8, "MS Sans Serif", kMainControls},
    {kNestedDialog, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT, WS_EX_TOOLWINDOW | WS_EX_CLIENTEDGE,
     0, 0, 100, 60, "Nested", 8, "MS Sans Serif", kNestedControls},
};

// Owns the generated file bytes together with the bitmap and icon entries built from them.
struct Pictures {
    std::vector<std::vector<unsigned char>> files;
    std::vector<BinaryResource> bitmaps;
    std::vector<BinaryResource> icons;
};

Pictures MakePictures()
{
    struct Spec {
        int id, width, height;
        Rgb colour;
    };
    const Spec specs[] = {
        {kFeltPicture, 100, 120, kFelt},       {kPagePicture, 40, 30, kPage},
        {kUpPicture, 20, 15, kUp},             {kSelectedPicture, 20, 15, kSelected},
        {kFocusPicture, 20, 15, kFocus},       {kDisabledPicture, 20, 15, kDisabled},
        {kLargePicture, 50, 40, kLarge},       {kSecondPage, 60, 50, kSecond},
    };
    Pictures pictures;
    // Sized for all eight bitmaps plus the icon before the first push_back, so no later push_back
    // reallocates the vector after entries have been built from its elements.
    pictures.files.reserve(std::size(specs) + 1);
    for (const Spec& spec : specs) {
        pictures.files.push_back(MakeBitmapFile(spec.width, spec.height, spec.colour));
        pictures.bitmaps.push_back({spec.id, pictures.files.back()});
    }
    // The icon goes in last, which is the extra slot reserved above.
    pictures.files.push_back(MakeIconFile(kIconColour));
    pictures.icons.push_back({kIcon, pictures.files.back()});
    return pictures;
}

}  // namespace

const ResourceBundle& Resources()
{
    // Declared before the bundle, so the pictures are built first and outlive it.
    static const Pictures pictures = MakePictures();
    static const ResourceBundle bundle{kDialogs, pictures.bitmaps, pictures.icons};
    return bundle;
}

}  // namespace winlayer
