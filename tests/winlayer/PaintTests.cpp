/*
 * Exercises painting through a headless backend. It covers which picture a CBitmapButton shows in
 * each state and how that picture is placed and cut at the control's edges. It covers how
 * transparent and self-painted controls combine with the dialog beneath, when frames are presented
 * relative to handlers and UpdateWindow, that a paint is not re-entered, and how a minimized
 * dialog draws its icon. Each test opens a modal TestDialog and queues a script that runs inside
 * its loop. The script samples presented pixels into locals and ends with Escape, and the locals
 * are checked after DoModal returns.
 */
#include <algorithm>
#include <functional>
#include <optional>

#include <gtest/gtest.h>

#include "TestDialogs.h"
#include "winlayer/core/ButtonControl.h"
#include "winlayer/core/Desktop.h"
#include "winlayer/core/DialogWindow.h"
#include "winlayer/core/Input.h"
#include "winlayer/graphics/ClassicColours.h"

namespace {

using fixture::kButtonA;
using fixture::kButtonB;
using fixture::kButtonC;
using winlayer::Rgb;

// Passes the up, selected, focus and disabled pictures in LoadBitmaps' argument order, giving a
// button a picture for every state.
void LoadAllFour(CBitmapButton& button)
{
    button.LoadBitmaps(fixture::kUpPicture, fixture::kSelectedPicture, fixture::kFocusPicture, fixture::kDisabledPicture);
}

// The pixel 3 pixels in from a control's top-left corner, where its picture lies.
std::optional<Rgb> PictureOf(AppUnderTest& app, const TestDialog& dialog, int id)
{
    winlayer::PixelRect rect = ControlRect(dialog, id);
    // ControlRect gives the control's place in dialog coordinates, and the sample is taken from
    // the presented frame. A change that has not yet reached the screen is therefore not seen.
    return app.backend.PresentedPixel(*dialog.GetSafeHwnd(), rect.left + 3, rect.top + 3);
}

// Loaded before the button has a window (A) and during initialisation (C).
TEST(BitmapButton, DrawsSelectedThenFocusThenDisabledThenUpAndAMissingPictureFallsBackToUp)
{
    // Each case names the pictures loaded, how they are loaded, and the colour expected in each
    // state. With only an up picture, every state expects the up colour.
    struct Case {
        const char* pictures;
        void (*load)(CBitmapButton&);
        Rgb idle, focused, pressed, disabled;
    } cases[] = {
        {"all four", LoadAllFour, fixture::kUp, fixture::kFocus, fixture::kSelected, fixture::kDisabled},
        {"only up", [](CBitmapButton& b) { b.LoadBitmaps(fixture::kUpPicture); }, fixture::kUp, fixture::kUp,
         fixture::kUp, fixture::kUp},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pictures);
        AppUnderTest app;
        TestDialog dialog;
        c.load(dialog.m_a);
        dialog.onInit = [&](TestDialog& d) { c.load(d.m_c); };
        std::optional<Rgb> idle, focused, pressed, disabled;
        app.backend.Queue([&] {
            idle = PictureOf(app, dialog, kButtonA);
            // The case expects Tab to move the focus onto button A, so this sample should show the
            // focus picture.
            app.backend.PressKey(VK_TAB);
            focused = PictureOf(app, dialog, kButtonA);
            // Pressed and sampled before the release, so the selected picture is what shows.
            app.backend.Press(kButtonA);
            pressed = PictureOf(app, dialog, kButtonA);
            app.backend.Release(kButtonA);
            // The disabled picture is read from button C, so the dialog must start with C disabled
            // for this expectation to hold.
            disabled = PictureOf(app, dialog, kButtonC);
            app.backend.PressKey(VK_ESCAPE);
        });
        dialog.DoModal();
        EXPECT_EQ(idle, c.idle);
        EXPECT_EQ(focused, c.focused);
        EXPECT_EQ(pressed, c.pressed);
        EXPECT_EQ(disabled, c.disabled);
    }
}

// However a press ends short of a release over the button, the button comes
// up without a click and shows the picture of its new state.
TEST(BitmapButton, APressEndedWithoutAReleaseLeavesTheButtonUpAndUnclicked)
{
    // Each case ends A's press in a different way and names the picture A must show afterwards.
    // The starting press always shows the selected picture, which is checked below.
    struct Case {
        const char* ending;
        std::function<void(AppUnderTest&, TestDialog&)> end;
        Rgb shown;
    } cases[] = {
        {"disabled", [](AppUnderTest&, TestDialog& d) { d.m_a.EnableWindow(FALSE); }, fixture::kDisabled},
        {"hidden and shown again",
         [](AppUnderTest&, TestDialog& d) {
             d.m_a.ShowWindow(SW_HIDE);
             d.m_a.ShowWindow(SW_SHOW);
         },
         fixture::kUp},
        {"released over another window",
         [](AppUnderTest&, TestDialog&) {
             // A separate popup receives the mouse-up, so the release never lands on A.
             winlayer::DialogWindow other(0, WS_POPUP | WS_VISIBLE, 0, {0, 0, 100, 100}, "Other");
             winlayer::Input::MouseUp(other, 10, 10);
         },
         fixture::kFocus},
        {"a new press on another button", [](AppUnderTest& a, TestDialog&) { a.backend.Press(kButtonB); },
         fixture::kUp},
        {"the dialog disabled", [](AppUnderTest&, TestDialog& d) { d.EnableWindow(FALSE); }, fixture::kFocus},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ending);
        AppUnderTest app;
        TestDialog dialog;
        dialog.onInit = [](TestDialog& d) { LoadAllFour(d.m_a); };
        std::optional<Rgb> pressed, shown;
        bool stillPressed = true;
        app.backend.Queue([&] {
            app.backend.Press(kButtonA);
            pressed = PictureOf(app, dialog, kButtonA);
            c.end(app, dialog);
            // Re-enabled and updated after every ending, so the case that disables the dialog
            // still lets the late release arrive. Each sample also follows a completed paint.
            dialog.EnableWindow(TRUE);
            dialog.UpdateWindow();
            // ChildById gives the layer's own window for A, and the cast lets the test read its
            // press state directly.
            auto* button = static_cast<winlayer::ButtonControl*>(dialog.GetSafeHwnd()->ChildById(kButtonA));
            stillPressed = button->IsBeingPressed();
            shown = PictureOf(app, dialog, kButtonA);
            winlayer::PixelRect a = ControlRect(dialog, kButtonA);
            winlayer::Input::MouseUp(*dialog.GetSafeHwnd(), a.left + 3, a.top + 3);  // a late release over it
            app.backend.PressKey(VK_ESCAPE);
        });
        dialog.DoModal();
        EXPECT_EQ(pressed, fixture::kSelected);
        EXPECT_FALSE(stillPressed);
        EXPECT_EQ(shown, c.shown);
        // No case may click, not even through the late release that follows the ended press.
        EXPECT_TRUE(dialog.clicks.empty());
    }
}

TEST(BitmapButton, EachLoadReplacesAllFourPictures)
{
    AppUnderTest app;
    CBitmapButton button;
    LoadAllFour(button);
    // A one-picture load after a four-picture load leaves only the up picture set. It clears the
    // selected, focus and disabled slots rather than keeping the earlier ones.
    EXPECT_TRUE(button.LoadBitmaps(fixture::kLargePicture));
    EXPECT_NE(button.UpBitmap().GetSafeHandle(), nullptr);
    EXPECT_EQ(button.SelectedBitmap().GetSafeHandle(), nullptr);
    EXPECT_EQ(button.FocusBitmap().GetSafeHandle(), nullptr);
    EXPECT_EQ(button.DisabledBitmap().GetSafeHandle(), nullptr);
    EXPECT_FALSE(button.LoadBitmaps(fixture::kUpPicture, 12345));  // a picture that does not exist
}

TEST(BitmapButton, PictureIsUnscaledFromTheTopLeftAndCutAtTheEdges)
{
    AppUnderTest app;
    TestDialog dialog;
    dialog.onInit = [](TestDialog& d) {
        d.m_a.LoadBitmaps(fixture::kUpPicture);     // 20 x 15 in a 30 x 26 button
        d.m_b.LoadBitmaps(fixture::kLargePicture);  // 50 x 40 in a 30 x 26 button
    };
    std::optional<Rgb> insidePicture, besidePicture, largeCorner, beyondLarge;
    app.backend.Queue([&] {
        winlayer::PixelRect a = ControlRect(dialog, kButtonA);
        // In a 20 x 15 picture, offset (19, 14) is its last pixel. Offset (25, 20) lies past it
        // but still inside the 30 x 26 button.
        insidePicture = app.backend.PresentedPixel(*dialog.GetSafeHwnd(), a.left + 19, a.top + 14);
        besidePicture = app.backend.PresentedPixel(*dialog.GetSafeHwnd(), a.left + 25, a.top + 20);
        winlayer::PixelRect b = ControlRect(dialog, kButtonB);
        // At (right - 1, bottom - 1) the 50 x 40 picture still covers the button's last pixel. At
        // (right, bottom) it lies just outside, where the picture must be cut off.
        largeCorner = app.backend.PresentedPixel(*dialog.GetSafeHwnd(), b.right - 1, b.bottom - 1);
        beyondLarge = app.backend.PresentedPixel(*dialog.GetSafeHwnd(), b.right, b.bottom);
        app.backend.PressKey(VK_ESCAPE);
    });
    dialog.DoModal();
    EXPECT_EQ(insidePicture, fixture::kUp);
    EXPECT_EQ(besidePicture, fixture::kFelt);  // no caption, no face: the background shows
    EXPECT_EQ(largeCorner, fixture::kLarge);
    EXPECT_EQ(beyondLarge, fixture::kFelt);
}

TEST(Painting, TransparentControlsArePaintedOverTheBackgroundWhateverTheirZOrder)
{
    AppUnderTest app;
    TestDialog dialog;
    dialog.onInit = [](TestDialog& d) {
        d.m_under.LoadBitmaps(fixture::kUpPicture);
        // A control without WS_EX_TRANSPARENT below the background stays beneath it.
        d.GetDlgItem(fixture::kPushButton)->MoveWindow(40, 90, 40, 20);
    };
    std::optional<Rgb> under, push;
    app.backend.Queue([&] {
        // The button whose control is named for lying under the background must still show its
        // picture. The push button, moved beneath the background, must show the felt instead.
        under = PictureOf(app, dialog, fixture::kButtonUnder);
        push = PictureOf(app, dialog, fixture::kPushButton);
        app.backend.PressKey(VK_ESCAPE);
    });
    dialog.DoModal();
    EXPECT_EQ(under, fixture::kUp);
    EXPECT_EQ(push, fixture::kFelt);
}

// A handler that rearranges the window (as a layout switch does) reaches the
// screen as one frame presented after it returns: no frame shows the window
// resized with its controls still in their old places.
TEST(Painting, AHandlersChangesReachTheScreenTogetherAsOneFrameAfterItReturns)
{
    AppUnderTest app;
    TestDialog dialog;
    dialog.onInit = [](TestDialog& d) {
        LoadAllFour(d.m_a);
        LoadAllFour(d.m_b);
    };
    // Width 180 - 150 = 30 and height 176 - 150 = 26, the same size as the buttons.
    const winlayer::PixelRect newA{150, 150, 180, 176};
    winlayer::PixelRect oldA, b, c;
    struct Seen {
        int clientWidth;
        std::optional<Rgb> oldA, newA, b, c;
    };
    std::vector<Seen> frames;
    int framesInHandler = -1;
    // The handler makes every change in one go and counts presents around them. It installs
    // onPresent only at its end, so every frame recorded is one presented after it returns.
    dialog.onClick = [&](TestDialog& d, int) {
        int start = app.backend.PresentCount();
        oldA = ControlRect(d, kButtonA);
        b = ControlRect(d, kButtonB);
        c = ControlRect(d, kButtonC);
        CRect window;
        d.GetWindowRect(&window);
        d.MoveWindow(window.left, window.top, window.Width() + 40, window.Height() + 30);
        d.m_a.MoveWindow(newA.left, newA.top, newA.Width(), newA.Height());
        d.m_a.EnableWindow(FALSE);
        d.m_b.ShowWindow(SW_HIDE);
        d.GetDlgItem(fixture::kHiddenButton)->ShowWindow(SW_SHOW);
        d.m_c.LoadBitmaps(fixture::kLargePicture);
        d.m_label.SetWindowText("moved");
        // Zero means none of the changes reached the screen while the handler was still running.
        framesInHandler = app.backend.PresentCount() - start;
        app.backend.onPresent = [&](const winlayer::Window& top) {
            auto at = [&](const winlayer::PixelRect& r) { return app.backend.PresentedPixel(top, r.left + 3, r.top + 3); };
            // Each frame records the client width and the pixels at A's old and new places, at B
            // and at C. A frame that showed the resize without the moves would differ here.
            frames.push_back({app.backend.Screen(top)->Width(), at(oldA), at(newA), at(b), at(c)});
        };
    };
    app.backend.Queue([&] {
        app.backend.Click(fixture::kPushButton);
        // Cleared before Escape, so closing the dialog records no further frames into locals the
        // lambda captures.
        app.backend.onPresent = nullptr;
        app.backend.PressKey(VK_ESCAPE);
    });
    dialog.DoModal();
    EXPECT_EQ(framesInHandler, 0);
    // Exactly one frame, and it already carries every change. A's old place shows felt, the new
    // place shows the disabled picture, hidden B shows felt, and C shows its new large picture.
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].clientWidth, 340);
    EXPECT_EQ(frames[0].oldA, fixture::kFelt);
    EXPECT_EQ(frames[0].newA, fixture::kDisabled);
    EXPECT_EQ(frames[0].b, fixture::kFelt);
    EXPECT_EQ(frames[0].c, fixture::kLarge);
}

// The program shows something before long work (a disabled button, a
// "Calculating" picture) by calling UpdateWindow: that paints and presents at once.
TEST(Painting, UpdateWindowInTheMiddleOfAHandlerPresentsAtOnce)
{
    AppUnderTest app;
    TestDialog dialog;
    dialog.onInit = [](TestDialog& d) { LoadAllFour(d.m_b); };
    int framesOfUpdate = 0;
    std::optional<Rgb> atUpdate, afterLaterChange, afterReturn;
    // Disabling B and then calling UpdateWindow must present exactly one frame with B disabled.
    // Re-enabling B afterwards is not presented until the handler returns, so the next sample
    // still reads the disabled picture.
    dialog.onClick = [&](TestDialog& d, int) {
        d.m_b.EnableWindow(FALSE);
        int before = app.backend.PresentCount();
        d.UpdateWindow();
        framesOfUpdate = app.backend.PresentCount() - before;
        atUpdate = PictureOf(app, d, kButtonB);
        d.m_b.EnableWindow(TRUE);
        afterLaterChange = PictureOf(app, d, kButtonB);
    };
    app.backend.Queue([&] {
        app.backend.Click(fixture::kPushButton);
        // Taken after Click returns, so the handler's final state, with B enabled, has been
        // presented.
        afterReturn = PictureOf(app, dialog, kButtonB);
        app.backend.PressKey(VK_ESCAPE);
    });
    dialog.DoModal();
    EXPECT_EQ(framesOfUpdate, 1);
    EXPECT_EQ(atUpdate, fixture::kDisabled);
    EXPECT_EQ(afterLaterChange, fixture::kDisabled);  // shown when the handler returns
    EXPECT_EQ(afterReturn, fixture::kUp);
}

// A paint handler that changes state must not start a paint inside the one
// under way, which still draws the rest, and its change is shown.
TEST(Painting, APaintHandlerChangingStateIsNotReenteredAndItsChangeIsShown)
{
    AppUnderTest app;
    TestDialog dialog;
    dialog.onInit = [](TestDialog& d) { LoadAllFour(d.m_b); };
    int depth = 0, deepest = 0, paints = 0;
    // The handler disables B and sets new text, both of which ask for a repaint. The depth counter
    // stays at 1 only if no paint begins inside another.
    dialog.onPaint = [&](TestDialog& d) {
        ++paints;
        deepest = std::max(deepest, ++depth);
        d.m_b.EnableWindow(FALSE);
        // A new text on every paint: the paint must still come to an end.
        CString text;
        text.Format("%d", paints);
        d.GetDlgItem(fixture::kPushButton)->SetWindowText(text);
        --depth;
    };
    std::optional<Rgb> disabled;
    int paintsBeforeFlush = 0, paintsInFlush = 0;
    app.backend.Queue([&] {
        disabled = PictureOf(app, dialog, kButtonB);
        paintsBeforeFlush = paints;
        dialog.UpdateWindow();
        // The check allows one or two paints for this flush but not more. A paint that keeps
        // invalidating with new text must still let the flush come to an end.
        paintsInFlush = paints - paintsBeforeFlush;
        app.backend.PressKey(VK_ESCAPE);
    });
    dialog.DoModal();
    EXPECT_EQ(deepest, 1);
    EXPECT_EQ(disabled, fixture::kDisabled);
    EXPECT_GE(paintsInFlush, 1);
    EXPECT_LE(paintsInFlush, 2);
}

// A label that paints itself through the program's own handler, here
// painting nothing at all.
class SelfPaintedLabel : public CStatic {
protected:
    // Constructing a CPaintDC begins and ends the paint without drawing anything, so none of the
    // label's own pixels are covered.
    afx_msg void OnPaint() { CPaintDC dc(this); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(SelfPaintedLabel, CStatic)
    ON_WM_PAINT()
END_MESSAGE_MAP()

// A framed label left to paint itself covers every pixel of its rectangle, so
// repainting it alone need not paint the dialog beneath; one whose painting the
// program took over may leave pixels alone, so the dialog is painted under it.
TEST(Painting, OnlyALabelThatPaintsItselfWholeSparesPaintingWhatLiesBeneath)
{
    // Runs once with the library painting the framed label, and once with SelfPaintedLabel
    // subclassed in its place.
    for (bool takenOver : {false, true}) {
        SCOPED_TRACE(takenOver ? "painted by the program" : "left to paint itself");
        AppUnderTest app;
        TestDialog dialog;
        SelfPaintedLabel selfPainted;
        int dialogPaints = 0;
        dialog.onInit = [&](TestDialog& d) {
            if (takenOver) {
                // The bound CStatic member must let go of the control before SelfPaintedLabel can
                // subclass the same id.
                d.m_label.UnsubclassWindow();
                selfPainted.SubclassDlgItem(fixture::kLabel, &d);
            }
        };
        // Each paint of the dialog fills it with a new colour.
        dialog.onPaint = [&](TestDialog& d) {
            ++dialogPaints;
            CPaintDC dc(&d);
            CRect client;
            d.GetClientRect(&client);
            // The red channel grows by 20 per paint: the first paint fills with 20, the second
            // with 40. The colour under the label therefore tells which dialog paint lies beneath
            // it.
            dc.FillSolidRect(client, RGB(20 * dialogPaints, 0, 0));
        };
        int paintsOfRepaint = -1;
        std::optional<Rgb> inside;
        app.backend.Queue([&] {
            const int before = dialogPaints;
            dialog.GetDlgItem(fixture::kLabel)->SetWindowText("new");
            // The label's new text is pushed through to the screen before counting how many dialog
            // paints it caused.
            winlayer::Desktop::The().FlushAll();
            paintsOfRepaint = dialogPaints - before;
            winlayer::PixelRect rect = ControlRect(dialog, fixture::kLabel);
            inside = app.backend.PresentedPixel(*dialog.GetSafeHwnd(), rect.left + 6, rect.top + 6);
            app.backend.PressKey(VK_ESCAPE);
        });
        dialog.DoModal();
        // When taken over, the repaint includes one dialog paint, and the label shows the colour
        // of the dialog's latest fill. When left alone, the dialog is not painted again and the
        // label shows the face colour.
        if (takenOver) {
            EXPECT_EQ(paintsOfRepaint, 1);
            EXPECT_EQ(inside, (Rgb{static_cast<std::uint8_t>(20 * dialogPaints), 0, 0}));
        } else {
            EXPECT_EQ(paintsOfRepaint, 0);
            EXPECT_EQ(inside, winlayer::classic::kFace);
        }
    }
}

TEST(Painting, ADisabledFocusedButtonShowsItsDisabledPicture)
{
    AppUnderTest app;
    TestDialog dialog;
    dialog.onInit = [](TestDialog& d) { LoadAllFour(d.m_a); };
    std::optional<Rgb> shown;
    app.backend.Queue([&] {
        app.backend.Click(kButtonA);  // takes the focus
        dialog.m_a.EnableWindow(FALSE);
        // Forces the disabled state onto the screen while A still holds the focus from the click.
        dialog.UpdateWindow();
        shown = PictureOf(app, dialog, kButtonA);
        app.backend.PressKey(VK_ESCAPE);
    });
    dialog.DoModal();
    EXPECT_EQ(shown, fixture::kDisabled);
}

TEST(Minimized, PaintHandlerDrawsTheIconCentredInTheIconArea)
{
    AppUnderTest app;
    TestDialog dialog;
    dialog.paintsIcon = true;
    dialog.m_hIcon = app.winApp.LoadIcon(fixture::kIcon);
    winlayer::Image icon;
    HCURSOR dragIcon = nullptr;
    app.backend.Queue([&] {
        // Minimize, then flush, so the minimized paint is presented before the screen is captured.
        app.backend.SendSystemCommand(SC_MINIMIZE);
        winlayer::Desktop::The().FlushAll();
        icon = *app.backend.Screen(*dialog.GetSafeHwnd());
        // The answer to WM_QUERYDRAGICON is the cursor used to drag the minimized window, and it
        // is expected to be m_hIcon.
        dragIcon = reinterpret_cast<HCURSOR>(dialog.SendMessage(WM_QUERYDRAGICON));
        app.backend.SendSystemCommand(SC_RESTORE);
        app.backend.PressKey(VK_ESCAPE);
    });
    dialog.DoModal();
    // The icon area is 32 wide and the icon is 32, so centring leaves no offset on either axis.
    // That is why the single recorded position is (0, 0).
    EXPECT_EQ(GetSystemMetrics(SM_CXICON), 32);
    EXPECT_EQ(GetSystemMetrics(SM_CYICON), 32);
    ASSERT_NE(dialog.m_hIcon, nullptr);
    EXPECT_EQ(dragIcon, dialog.m_hIcon);
    ASSERT_EQ(dialog.iconPositions.size(), 1u);  // painted once while minimized
    EXPECT_EQ(dialog.iconPositions[0], std::make_pair(0, 0));
    ASSERT_EQ(icon.Width(), 32);
    // Opposite corners both carry the icon's colour, so the icon fills the whole area.
    EXPECT_EQ(icon.At(0, 0), fixture::kIconColour);
    EXPECT_EQ(icon.At(31, 31), fixture::kIconColour);
}

}  // namespace
