// The process's entry for programs shown on X11. Without a display the
// layer can draw on no window can be made: the program says why in one line
// and ends with a failure, which a user who started it from a terminal sees.

#include <cerrno>
#include <cstdio>
#include <string>

#include "winlayer/CWinApp.h"
#include "winlayer/x11/X11Backend.h"

int main(int argc, char** argv)
{
    std::string failure;
    if (!winlayer::x11::InstallIfDisplayAvailable(failure)) {
        std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, failure.c_str());
        return 1;
    }
    return WinMain(argc, argv);
}
