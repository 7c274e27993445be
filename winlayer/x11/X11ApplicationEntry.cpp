// The process's entry for programs shown on X11: without a display no window
// can be made, and the program ends at once without a word.

#include "winlayer/CWinApp.h"
#include "winlayer/x11/X11Backend.h"

int main(int argc, char** argv)
{
    if (!winlayer::x11::InstallIfDisplayAvailable())
        return 0;
    return WinMain(argc, argv);
}
