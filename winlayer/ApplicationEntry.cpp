// The process's entry for programs built on the layer: the global application
// object was built by the static initialisers; run it.

#include "winlayer/CWinApp.h"

int main(int argc, char** argv)
{
    return WinMain(argc, argv);
}
