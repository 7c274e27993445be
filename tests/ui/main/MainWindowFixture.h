#pragma once
// The real main window in the headless backend: a subclass that lets tests
// read the dialog's state, an application object, and helpers to run the
// window, to name cards and to see which picture a control shows.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "ui/main/CardNumbers.h"
#include "ui/main/OddsDlg.h"
#include "winlayer/headless/HeadlessBackend.h"
#include "winlayer/core/Window.h"

namespace mainwindow {

class TestApp : public CWinApp {
public:
    TestApp() : CWinApp(nullptr) {}
};

// The main window with its members open to the tests.
class MainWindowUnderTest : public COddsDlg {
public:
    using COddsDlg::m_btnCalculate;
    using COddsDlg::m_btnCalculating;
    using COddsDlg::m_btnHelp;
    using COddsDlg::m_btnHome;
    using COddsDlg::m_btnMode;
    using COddsDlg::m_btnNew;
    using COddsDlg::m_btnUndo;
    using COddsDlg::m_cardButtonTable;
    using COddsDlg::m_cardButtons;
    using COddsDlg::m_dealtCardNumbers;
    using COddsDlg::m_fontCards;
    using COddsDlg::m_fontProcessing;
    using COddsDlg::m_fontResults;
    using COddsDlg::m_handRankTable;
    using COddsDlg::m_hIcon;
    using COddsDlg::m_layoutMode;
    using COddsDlg::m_locked;
    using COddsDlg::m_nextSlot;
    using COddsDlg::m_resultLabels;
    using COddsDlg::m_resultTexts;
    using COddsDlg::m_seatButtons;
    using COddsDlg::m_slotCards;

    using COddsDlg::ApplyCompactLayout;
    using COddsDlg::ApplyTableLayout;
    using COddsDlg::ResetDeal;
    using COddsDlg::SetSeatFaceLarge;
    using COddsDlg::SetSeatFaceSmall;

    // Runs inside OnInitDialog, after the window's own start-up.
    std::function<void(MainWindowUnderTest&)> afterInit;
    // Messages the window received, by kind, for tests that watch its painting.
    int iconBackgroundErases = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_ICONERASEBKGND)
            ++iconBackgroundErases;
        return COddsDlg::WindowProc(message, wParam, lParam);
    }

    BOOL OnInitDialog() override
    {
        BOOL result = COddsDlg::OnInitDialog();
        if (afterInit)
            afterInit(*this);
        return result;
    }
};

// A headless screen, an application whose main window is the dialog, and the
// dialog itself (on the heap: it holds the hand-rank table).
class MainWindowTest : public ::testing::Test {
protected:
    // A 1280 x 1024 screen; without panels, the work area is all of it.
    explicit MainWindowTest(const winlayer::PixelRect& workArea = {0, 0, 1280, 1024});

    // Shows the window, runs each step once it is up (one step per turn of
    // the modal loop, as separate user actions), then ends it with Esc.
    INT_PTR Run(std::vector<std::function<void()>> steps);
    INT_PTR Run(std::function<void()> step) { return Run(std::vector{std::move(step)}); }
    // The program starts again once its window has ended: a new main window
    // object takes the old one's place, so `dialog` names the new one.
    void StartAgain();

    bool Click(int controlId) { return backend.Click(controlId); }
    // Clicks each card of a text like "As Ks Qd Qc" on the card panel.
    void Deal(std::string_view cards);

    winlayer::Window& Control(int id);
    // The resource each of a bitmap button's four pictures came from
    // (up, selected, focus, disabled); 0 where it holds none.
    std::vector<int> Pictures(const CBitmapButton& button) const;
    // The picture a bitmap button draws now, by the layer's rule.
    int PictureShown(int controlId);

    // The card numbers dealt so far, in slot order.
    std::vector<int> DealtCards() const;
    const std::string& LabelText(int player);
    bool LabelShown(int player);
    // After a count of texts.size() players: their labels show these texts,
    // player 1's first; the other labels are hidden and empty.
    void ExpectResults(const std::vector<std::string>& texts);
    const std::vector<winlayer::HeadlessBackend::MessageBoxRecord>& MessageBoxes() const
    {
        return backend.MessageBoxes();
    }

    winlayer::HeadlessBackend backend;
    TestApp app;
    std::unique_ptr<MainWindowUnderTest> dialogObject;
    MainWindowUnderTest& dialog;
};

// The card number of a card written like "As", "10d", "Qc", "2h".
int CardNumber(std::string_view card);
std::vector<int> CardNumbers(std::string_view cards);

// What a seat shows in a layout (COddsDlg::kTableLayout or kCompactLayout):
// the card's face, or the card back for card number 0.
int SeatPicture(int layoutMode, int cardNumber);

// The five-card boards left when `players` players hold two cards each.
long long BoardsLeft(int players);
// A result label's text for these shares of the boards: the win line over the
// tie line, each with two decimals and a percent sign.
std::string ResultText(double winPercent, double tiePercent);

}  // namespace mainwindow
