#pragma once
// Minimal dialogs on the program's two real templates, for tests that make
// them into windows: they bind only what a test needs and record clicks.

#include <functional>
#include <vector>

#include "winlayer/Afx.h"
#include "winlayer/headless/HeadlessBackend.h"
#include "winlayer/core/Window.h"
#include "winlayer/graphics/Image.h"

namespace templates {

inline constexpr int kMainTemplate = 102;
inline constexpr int kHelpTemplate = 478;

// The main window's controls that these tests reach by id.
inline constexpr int kCalculate = 1000;
inline constexpr int kUndo = 1084;
inline constexpr int kProcessing = 1085;
inline constexpr int kNew = 1086;
inline constexpr int kMode = 1088;
inline constexpr int kHome = 1089;
inline constexpr int kHelp = 1090;
inline constexpr int kCompactBackground = 1091;
inline constexpr int kTableBackground = 1092;
inline constexpr int kCalculating = 1101;

// A picture made in memory, one colour, owned by the CBitmap that holds it.
void MakePicture(CBitmap& bitmap, int width, int height, winlayer::Rgb colour);

// A bitmap button whose up picture can be one made in memory in a single known
// colour, so that a test can tell which control a pixel shows.
class KnownColourButton : public CBitmapButton {
public:
    void UsePicture(int width, int height, winlayer::Rgb colour);
};

class MainTemplateDialog : public CDialog {
public:
    MainTemplateDialog() : CDialog(kMainTemplate) {}

    KnownColourButton m_calculate, m_new, m_help, m_calculating;
    CStatic m_compactBackground, m_tableBackground;

    std::vector<int> clicks;
    std::function<void(MainTemplateDialog&)> onInit;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;

    afx_msg void OnCalculate() { clicks.push_back(kCalculate); }
    afx_msg void OnUndo() { clicks.push_back(kUndo); }
    afx_msg void OnNew() { clicks.push_back(kNew); }
    afx_msg void OnMode() { clicks.push_back(kMode); }
    afx_msg void OnHome() { clicks.push_back(kHome); }
    afx_msg void OnHelpButton() { clicks.push_back(kHelp); }
    afx_msg void OnCalculating() { clicks.push_back(kCalculating); }

    DECLARE_MESSAGE_MAP()
};

class HelpTemplateDialog : public CDialog {
public:
    HelpTemplateDialog() : CDialog(kHelpTemplate) {}
    std::function<void(HelpTemplateDialog&)> onInit;

protected:
    BOOL OnInitDialog() override;
};

// Shows the dialog, runs the action once it is up, then ends it with Esc.
template<typename Dialog>
INT_PTR RunShown(winlayer::HeadlessBackend& backend, Dialog& dialog, std::function<void()> action)
{
    backend.Queue([&backend, action = std::move(action)] {
        action();
        backend.PressKey(VK_ESCAPE);
    });
    return dialog.DoModal();
}

// The ids of the dialog's controls in creation order.
std::vector<int> ChildIds(const CWnd& dialog);
// The id of the control with the focus (0 for none), then again after each of
// `presses` presses of Tab.
std::vector<int> TabWalk(winlayer::HeadlessBackend& backend, const CWnd& dialog, std::size_t presses);

}  // namespace templates
