// Renders the test dialog without a display, as it first appears, into the
// PNG file named on the command line.

#include <string>

#include "winlayer/Afx.h"
#include "winlayer/headless/HeadlessBackend.h"

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    winlayer::HeadlessBackend backend({0, 0, 1280, 1024}, {0, 0, 1280, 1024});
    std::string path = argv[1];
    bool saved = false;
    backend.Queue([&] {
        saved = backend.SaveScreenshot(*backend.ActiveWindow(), path);
        backend.PressKey(VK_ESCAPE);
    });
    WinMain(1, argv);
    return saved ? 0 : 1;
}
