// The process's entry for programs shown on X11. Without a display the
// layer can draw on, or without a font to write with, the program cannot be
// used: it says why in one line and ends with a failure, which a user who
// started it from a terminal sees.

#include <cerrno>
#include <cstdio>
#include <string>

#include "winlayer/CWinApp.h"
#include "winlayer/graphics/NoUsableFont.h"
#include "winlayer/x11/X11Backend.h"

namespace {

int Refuse(const std::string& why)
{
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, why.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv)
{
    std::string failure;
    if (!winlayer::x11::InstallIfDisplayAvailable(failure))
        return Refuse(failure);
    try {
        return WinMain(argc, argv);
    } catch (const winlayer::NoUsableFont& noFont) {
        return Refuse(noFont.what());
    }
}
