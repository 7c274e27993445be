// The two buttons that lead out of the main window: Help opens the help
// window over it, Home hands the maker's home page to the desktop's browser.

#include "ui/main/OddsDlg.h"

#include "HomePage.h"
#include "ui/help/HelpDlg.h"

void COddsDlg::OnHelpButton()
{
    // No parent: the application's main window, this one, owns the help
    // window and takes no input while it is up.
    CHelpDlg help(nullptr);
    help.DoModal();
}

void COddsDlg::OnHome()
{
    ShellExecuteA(GetSafeHwnd(), "open", corvex::kHomePageAddress, nullptr, nullptr, SW_SHOWNORMAL);
}
