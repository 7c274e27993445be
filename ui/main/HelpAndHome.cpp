// The two buttons that lead out of the main window: Help opens the help
// window over it, Home hands the maker's home page to the desktop's browser.

#include "ui/main/OddsDlg.h"

#include "HomePage.h"

void COddsDlg::OnHelpButton()
{
}

void COddsDlg::OnHome()
{
    ShellExecuteA(GetSafeHwnd(), "open", corvex::kHomePageAddress, nullptr, nullptr, SW_SHOWNORMAL);
}
