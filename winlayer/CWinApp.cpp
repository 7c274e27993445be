/*
 * Keeps the one application object in a file-level pointer set by its constructor and drives it
 * from WinMain: the program path fixes the names, InitApplication and InitInstance run, then Run
 * serves the main window until it goes away. Message boxes go through the desktop's backend, owned
 * by the active window.
 */
#include "winlayer/CWinApp.h"

#include <cerrno>

#include "winlayer/CWnd.h"
#include "winlayer/core/Desktop.h"
#include "winlayer/core/DialogWindow.h"
#include "winlayer/core/GdiObjects.h"
#include "winlayer/core/ModalRun.h"
#include "winlayer/core/Window.h"

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
END_MESSAGE_MAP()

namespace {

CWinApp* g_application = nullptr;

// Strips directories and the last extension: "/opt/x/tool.bin" gives "tool", "a.tar.gz" gives
// "a.tar"; a leading dot as in ".rc" is kept.
std::string ProgramName(std::string_view path)
{
    std::size_t slash = path.find_last_of("/\\");
    if (slash != std::string_view::npos)
        path.remove_prefix(slash + 1);
    std::size_t dot = path.rfind('.');
    if (dot != std::string_view::npos && dot > 0)
        path = path.substr(0, dot);
    return std::string(path);
}

}  // namespace

CWinApp::CWinApp(LPCTSTR appName)
    : m_nameGiven(appName != nullptr)
{
    if (appName)
        m_appName = appName;
    SetProgramPath(program_invocation_name);
    g_application = this;
}

CWinApp::~CWinApp()
{
    // Only the registered object clears the pointer, so destroying another CWinApp leaves the
    // current one reachable.
    if (g_application == this)
        g_application = nullptr;
}

void CWinApp::SetProgramPath(const char* path)
{
    m_exeName = ProgramName(path ? path : "");
    if (!m_nameGiven)
        m_appName = m_exeName;
    // The pointers are taken again after each assignment, since assigning the strings may move
    // their text.
    m_pszAppName = m_appName.c_str();
    m_pszExeName = m_exeName.c_str();
}

BOOL CWinApp::InitApplication()
{
    return TRUE;
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

int CWinApp::Run()
{
    // The loop stops once there is no main window, it has no window, or its window is hidden.
    winlayer::RunModalLoop([this] { return !(m_pMainWnd && m_pMainWnd->m_hWnd && m_pMainWnd->m_hWnd->IsVisible()); });
    return ExitInstance();
}

int CWinApp::ExitInstance()
{
    return 0;
}

int CWinApp::DoMessageBox(LPCTSTR prompt, UINT type, UINT)
{
    winlayer::Desktop& desktop = winlayer::Desktop::The();
    // The box is modal to the window the user works in.
    winlayer::Window* owner = desktop.ActiveWindow();
    // The owner is disabled while the box is up and re-enabled only when it was enabled before, so
    // a window already disabled stays so.
    bool reenable = owner && owner->IsEnabled();
    if (reenable)
        owner->SetEnabled(false);
    // Pending paints are drawn first, so the windows behind the box are up to date.
    desktop.FlushAll();
    int result = desktop.GetBackend().ShowMessageBox(owner, m_appName, prompt ? prompt : "", type);
    if (reenable)
        owner->SetEnabled(true);
    return result;
}

HICON CWinApp::LoadIcon(UINT resourceId) const
{
    return winlayer::LoadSharedIcon(int(resourceId));
}

BOOL CWinApp::Enable3dControls()
{
    return TRUE;  // controls always have the 3-D look here
}

void CWinApp::OnHelp() {}

CWinApp* AfxGetApp()
{
    return g_application;
}

CWnd* AfxGetMainWnd()
{
    CWinApp* app = AfxGetApp();
    return app ? app->m_pMainWnd : nullptr;
}

BOOL AfxEnableControlContainer()
{
    return TRUE;
}

int AfxMessageBox(LPCTSTR text, UINT type, UINT helpContext)
{
    if (CWinApp* app = AfxGetApp())
        return app->DoMessageBox(text, type, helpContext);
    return winlayer::Desktop::The().GetBackend().ShowMessageBox(nullptr, "", text ? text : "", type);
}

int WinMain(int argc, char** argv)
{
    CWinApp* app = AfxGetApp();
    if (!app)
        return 1;
    if (argc > 0 && argv && argv[0])
        app->SetProgramPath(argv[0]);
    // A failing step skips Run; the exit code is then whatever ExitInstance returns.
    if (!app->InitApplication() || !app->InitInstance())
        return app->ExitInstance();
    return app->Run();
}
