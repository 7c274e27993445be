/*
 * Gives tests an application and a dialog built on the fixture's templates, whose handlers record
 * what reaches them: clicks by control id, system commands, data exchanges, OK calls and where the
 * icon was drawn. Flags set before a message arrives change a handler's path: refuse a maximize,
 * keep OK from ending the dialog, or draw the icon while minimized. The std::function hooks let a
 * test act inside OnInitDialog, each click and each paint. AppUnderTest declares the backend
 * before the application, so the backend is constructed first and destroyed last.
 */
#pragma once
// A dialog and an application on the fixture templates, with hooks that let
// a test look inside handlers.

#include <functional>
#include <vector>

#include "TestResources.h"
#include "winlayer/Afx.h"
#include "winlayer/headless/HeadlessBackend.h"
#include "winlayer/core/Window.h"

class TestApp : public CWinApp {
public:
    TestApp() : CWinApp(nullptr) {}
    // Counts ID_HELP commands routed through the message map to OnHelpCommand.
    int helpCommands = 0;

protected:
    afx_msg void OnHelpCommand() { ++helpCommands; }
    DECLARE_MESSAGE_MAP()
};

class TestDialog : public CDialog {
public:
    // Builds the main dialog by default; passing kNestedDialog builds the nested one instead.
    explicit TestDialog(UINT templateId = fixture::kMainDialog, CWnd* parent = nullptr) : CDialog(templateId, parent) {}

    CBitmapButton m_a, m_b, m_c, m_under;
    CStatic m_label;
    CString m_labelText;

    std::vector<int> clicks;
    std::vector<UINT> systemCommands;
    // Counts every DoDataExchange call, in whichever direction the exchange runs.
    int exchanges = 0;
    int okCalls = 0;
    bool refuseMaximize = false;
    // When set, OnOK still counts the call but does not pass it to CDialog, so the dialog stays
    // up.
    bool swallowOk = false;
    bool paintsIcon = false;
    // Starts true and is overwritten in OnInitDialog, so it only means something once the dialog
    // has been initialised.
    bool visibleDuringInit = true;
    std::function<void(TestDialog&)> onInit;
    std::function<void(TestDialog&, int)> onClick;
    std::function<void(TestDialog&)> onPaint;  // at the start of each paint of the dialog
    // Top-left corner of each icon drawn by an iconic paint, in client coordinates.
    std::vector<std::pair<int, int>> iconPositions;
    HICON m_hIcon = nullptr;

    using CDialog::OnOK;  // tests call it directly too

protected:
    void DoDataExchange(CDataExchange* exchange) override
    {
        ++exchanges;
        CDialog::DoDataExchange(exchange);
        DDX_Control(exchange, fixture::kButtonA, m_a);
        DDX_Control(exchange, fixture::kButtonB, m_b);
        DDX_Control(exchange, fixture::kButtonC, m_c);
        DDX_Control(exchange, fixture::kButtonUnder, m_under);
        DDX_Control(exchange, fixture::kLabel, m_label);
        DDX_Text(exchange, fixture::kLabel, m_labelText);
    }

    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        // Sampled after the base initialisation and before the hook, so what onInit does cannot
        // change the recorded visibility.
        visibleDuringInit = IsWindowVisible();
        if (onInit)
            onInit(*this);
        return TRUE;
    }

    void OnOK() override
    {
        ++okCalls;
        if (!swallowOk)
            CDialog::OnOK();
    }

    void Clicked(int id)
    {
        // Recorded before the hook runs, so onClick already finds this click at the end of clicks.
        clicks.push_back(id);
        if (onClick)
            onClick(*this, id);
    }
    afx_msg void OnA() { Clicked(fixture::kButtonA); }
    afx_msg void OnB() { Clicked(fixture::kButtonB); }
    afx_msg void OnC() { Clicked(fixture::kButtonC); }
    afx_msg void OnUnder() { Clicked(fixture::kButtonUnder); }
    afx_msg void OnPush() { Clicked(fixture::kPushButton); }
    afx_msg void OnNested() { Clicked(fixture::kNestedButton); }
    afx_msg void OnSysCommand(UINT id, LPARAM lParam)
    {
        systemCommands.push_back(id);
        // Both plain SC_MAXIMIZE and its form OR-ed with HTCAPTION are dropped here, after being
        // recorded above, so the base never maximizes.
        if (refuseMaximize && (id == SC_MAXIMIZE || id == (SC_MAXIMIZE | HTCAPTION)))
            return;
        CWnd::OnSysCommand(id, lParam);
    }
    afx_msg void OnPaint()
    {
        if (onPaint)
            onPaint(*this);
        // Painting falls to default handling unless the test asked for the icon and the dialog is
        // minimized.
        if (!paintsIcon || !IsIconic()) {
            Default();
            return;
        }
        CPaintDC dc(this);
        SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
        int cxIcon = GetSystemMetrics(SM_CXICON);
        int cyIcon = GetSystemMetrics(SM_CYICON);
        CRect rect;
        GetClientRect(&rect);
        // Centres the icon, with the odd pixel going right: a 37-pixel client and a 32-pixel icon
        // give (37 - 32 + 1) / 2 = 3.
        int x = (rect.Width() - cxIcon + 1) / 2;
        int y = (rect.Height() - cyIcon + 1) / 2;
        iconPositions.emplace_back(x, y);
        dc.DrawIcon(x, y, m_hIcon);
    }
    // The same handle serves as the drag image while the dialog is minimized.
    afx_msg HCURSOR OnQueryDragIcon() { return m_hIcon; }
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* info) { CWnd::OnGetMinMaxInfo(info); }

    DECLARE_MESSAGE_MAP()
};

// The headless backend and an application object for one test.
struct AppUnderTest {
    winlayer::HeadlessBackend backend;
    TestApp winApp;
};

// The window rectangle of a control in its dialog's client coordinates.
winlayer::PixelRect ControlRect(const CWnd& dialog, int id);
