/*
 * Answers GetSystemMetrics and ShellExecuteA for the program. Icon metrics come from the layer's
 * constant, and the screen size and launches come from the installed backend, so both calls throw
 * NoBackend when none is installed.
 */
#include "winlayer/SystemServices.h"

#include <optional>
#include <string>

#include "winlayer/core/Desktop.h"
#include "winlayer/core/ShellLaunch.h"
#include "winlayer/core/Window.h"

int GetSystemMetrics(int index)
{
    // A negative index becomes a large unsigned value, matches no case and gives 0.
    switch (UINT(index)) {
    case SM_CXICON:
    case SM_CYICON:
        return winlayer::kIconSize;
    case SM_CXSCREEN:
        return winlayer::Desktop::The().GetBackend().ScreenRect().Width();
    case SM_CYSCREEN:
        return winlayer::Desktop::The().GetBackend().ScreenRect().Height();
    default:
        return 0;
    }
}

HINSTANCE ShellExecuteA(HWND window, LPCSTR verb, LPCSTR file, LPCSTR parameters, LPCSTR directory, INT showCommand)
{
    // A null argument stays absent instead of becoming an empty string.
    auto copy = [](LPCSTR text) { return text ? std::optional<std::string>(text) : std::nullopt; };
    winlayer::ShellLaunch launch{window, copy(verb), copy(file), copy(parameters), copy(directory), showCommand};
    return reinterpret_cast<HINSTANCE>(winlayer::Desktop::The().GetBackend().Launch(launch));
}
