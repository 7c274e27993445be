#pragma once
// The help window run as the program runs it: a stand-in main window (the
// main template, made the application's main window) whose Help button opens
// CHelpDlg with no parent. The expectations are written out here, apart from
// the program's own tables: which flag has which pictures and page, where each
// button stands, and what the window must show for a page.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ui/help/HelpDlg.h"
#include "winlayer/Afx.h"
#include "winlayer/core/DialogWindow.h"
#include "winlayer/headless/HeadlessBackend.h"
#include "winlayer/core/StaticControl.h"
#include "winlayer/graphics/Image.h"

namespace helptest {

inline constexpr int kMainTemplate = 102;
inline constexpr int kHelpTemplate = 478;
inline constexpr int kHelpButton = 1090;  // on the main window
inline constexpr int kNewButton = 1086;   // on the main window
inline constexpr int kPageControl = 1112;
inline constexpr int kEnglishPage = 553;

// One button of the help window: its id, its place in client pixels and its
// two pictures; the page is that of a flag, 0 for OK.
struct ButtonCase {
    int id;
    const char* shows;
    winlayer::PixelRect rect;
    int up;
    int down;
    int page;
};

// The flag row from left to right.
inline constexpr ButtonCase kFlags[] = {
    {1104, "Sweden", {0, 0, 48, 29}, 532, 518, 564},
    {1111, "United Kingdom", {48, 0, 96, 29}, 523, 509, 553},
    {1110, "Finland", {96, 0, 144, 29}, 528, 514, 554},
    {1107, "France", {144, 0, 192, 29}, 527, 513, 555},
    {1103, "Russia", {192, 0, 240, 29}, 531, 517, 562},
    {1109, "Hungary", {240, 0, 288, 29}, 567, 568, 570},
    {1105, "Egypt", {288, 0, 336, 29}, 529, 515, 565},
    {1108, "Italy", {336, 0, 384, 29}, 524, 510, 559},
    {1113, "Germany", {384, 0, 432, 29}, 526, 512, 557},
    {1114, "Japan", {432, 0, 480, 29}, 522, 508, 560},
    {1106, "Israel", {480, 0, 528, 29}, 525, 511, 558},
    {1115, "China", {528, 0, 576, 29}, 530, 516, 552},
    {1116, "South Korea", {576, 0, 624, 29}, 533, 519, 561},
    {1102, "Spain", {623, 0, 671, 29}, 535, 521, 563},
};

inline constexpr ButtonCase kOk{IDOK, "OK", {317, 569, 383, 592}, 537, 536, 0};

// The fourteen flags, then OK.
std::vector<ButtonCase> AllButtons();

// The flag with this id; null for any other id.
const ButtonCase* FlagById(int id);

// The stand-in main window. Its Help button opens the help window as the real
// main window does: a CHelpDlg built on the stack with no parent, run
// modally, its result kept; New only counts clicks, to show that the window
// takes input.
class StandInMainWindow : public CDialog {
public:
    StandInMainWindow() : CDialog(kMainTemplate) {}

    std::vector<INT_PTR> helpResults;
    int newClicks = 0;
    std::function<void(StandInMainWindow&)> onInit;
    // Runs one opening; a test may put a subclass of CHelpDlg in its place.
    std::function<INT_PTR()> runHelp = [] {
        CHelpDlg help(nullptr);
        return help.DoModal();
    };

protected:
    BOOL OnInitDialog() override;
    afx_msg void OnHelpButton() { helpResults.push_back(runHelp()); }
    afx_msg void OnNew() { ++newClicks; }
    DECLARE_MESSAGE_MAP()
};

// One test's desktop, application and main window.
struct HelpSession {
    HelpSession();
    HelpSession(const winlayer::PixelRect& screen, const winlayer::PixelRect& workArea);

    // Runs the main window; `inMain` runs once it is up, then Esc ends it.
    void RunMain(std::function<void()> inMain);
    // From inside the main window: clicks Help; `inHelp` runs once the help
    // window is up and must end it.
    void OpenHelp(std::function<void()> inHelp);

    // While the help window is up.
    winlayer::DialogWindow& HelpWindow();
    winlayer::StaticControl& PageControl();
    // The picture resource the page control shows; 0 for none.
    int PageShown();
    CBitmapButton& Button(int id);
    // Everything pending drawn, then what the help window shows.
    const winlayer::Image& HelpScreen();

    winlayer::HeadlessBackend backend;
    CWinApp app;
    StandInMainWindow main;
};

// A way to end the help window, from inside it, and the result it gives.
struct Closing {
    const char* way;
    std::function<void(HelpSession&)> close;
    INT_PTR result;
};
// Every way: OK by mouse and by Space, Enter (also with a flag focused), Esc,
// the close box, and Esc and Enter while a flag is held down.
const std::vector<Closing>& Closings();

// What the help window must show: `page` under the fifteen buttons, each in
// its up picture but `pressedId`, in its down one. Page 0 is no page: the
// buttons over the dialog's bare face.
const winlayer::Image& ExpectedHelpScreen(int page, int pressedId = 0);

// Whether two screens are equal, naming the first pixel that differs.
testing::AssertionResult SameScreen(const winlayer::Image& shown, const winlayer::Image& expected);

inline constexpr int kNoPage = 0;

}  // namespace helptest
