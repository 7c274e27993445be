#pragma once
// The application object. The program defines one global object of a class
// derived from CWinApp; the program's entry (WinMain, called by the main
// function of the winlayer_x11_main library once a backend is installed)
// finds it and runs it.

#include <string>

#include "winlayer/CCmdTarget.h"
#include "winlayer/Types.h"

class CWnd;

class CWinApp : public CCmdTarget {
public:
    // A null name names the application after the program file.
    explicit CWinApp(LPCTSTR appName = nullptr);
    ~CWinApp() override;
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    virtual BOOL InitApplication();
    virtual BOOL InitInstance();
    // Serves the main window until it is gone, then ends the instance.
    virtual int Run();
    virtual int ExitInstance();
    virtual int DoMessageBox(LPCTSTR prompt, UINT type, UINT helpContext);

    HICON LoadIcon(UINT resourceId) const;
    BOOL Enable3dControls();
    // The help command. There is no help file, so nothing is shown.
    afx_msg void OnHelp();

    // The program file's name, without directory and extension.
    void SetProgramPath(const char* path);

    CWnd* m_pMainWnd = nullptr;
    LPCTSTR m_pszAppName = nullptr;
    LPCTSTR m_pszExeName = nullptr;

    DECLARE_MESSAGE_MAP()

private:
    std::string m_appName;
    std::string m_exeName;
    bool m_nameGiven;
};

CWinApp* AfxGetApp();
// The application's main window (its m_pMainWnd); null without an application.
CWnd* AfxGetMainWnd();
BOOL AfxEnableControlContainer();
// A modal message box titled with the application's name, with the text and
// an OK button; returns the id of the button that closed it (IDOK).
int AfxMessageBox(LPCTSTR text, UINT type = MB_OK, UINT helpContext = 0);

// The program's entry: runs the one application object.
int WinMain(int argc, char** argv);
