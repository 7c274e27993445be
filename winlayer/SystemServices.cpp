#include "winlayer/SystemServices.h"

#include <cstring>
#include <strings.h>

#include "winlayer/Desktop.h"
#include "winlayer/Window.h"

int GetSystemMetrics(int index)
{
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

HINSTANCE ShellExecuteA(HWND, LPCSTR verb, LPCSTR file, LPCSTR, LPCSTR, INT)
{
    auto result = [](std::uintptr_t code) { return reinterpret_cast<HINSTANCE>(code); };
    if (verb && *verb && strcasecmp(verb, "open") != 0)
        return result(SE_ERR_NOASSOC);
    if (!file || !*file)
        return result(SE_ERR_FNF);
    if (!winlayer::Desktop::The().GetBackend().OpenDocument(file))
        return result(SE_ERR_NOASSOC);
    return result(42);
}
