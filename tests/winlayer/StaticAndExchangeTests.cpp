/*
 * Checks static controls, dialog data exchange and the ownership of fonts and pictures. It covers
 * how a framed label draws centred multi-line text, which font a label reports, and how a picture
 * static resizes to and borrows a bitmap. It also covers that UpdateData binds controls only once
 * and what GetDlgItem returns. Live object counts and a deletion observer let the ownership tests
 * detect leaks and double deletions. Tests either run TestDialog modally with a queued script or
 * work on objects directly, comparing counts before and after.
 */
#include <optional>

#include <gtest/gtest.h>

#include "TestDialogs.h"
#include "winlayer/core/Desktop.h"
#include "winlayer/core/GdiObjects.h"
#include "winlayer/graphics/ClassicColours.h"

namespace {

using winlayer::Image;
using winlayer::PixelRect;

// A pixel counts as ink only if every channel is below 64. Grey face pixels and light anti-aliased
// edges are therefore ignored.
bool IsDark(winlayer::Rgb c)
{
    return c.r < 64 && c.g < 64 && c.b < 64;
}

TEST(Static, TextIsCentredLineByLineInsideTheFrames)
{
    AppUnderTest app;
    TestDialog dialog;
    Image screen;
    PixelRect label;
    app.backend.Queue([&] {
        // The "\r\n" splits the text into two lines, and UpdateData(FALSE) copies m_labelText into
        // the control.
        dialog.m_labelText = "12.50%\r\n3.12%";
        dialog.UpdateData(FALSE);
        winlayer::Desktop::The().FlushAll();
        screen = *app.backend.Screen(*dialog.GetSafeHwnd());
        label = ControlRect(dialog, fixture::kLabel);
        app.backend.PressKey(VK_ESCAPE);
    });
    dialog.DoModal();
    // Raised dialog frame (3 pixels, light outside) around a one-pixel black border.
    int middle = (label.top + label.bottom) / 2;
    EXPECT_GT(screen.At(label.left, middle).r, 192);
    // Three pixels in lies just inside the 3-pixel raised frame, on the black border.
    EXPECT_EQ(screen.At(label.left + 3, middle), (winlayer::Rgb{0, 0, 0}));
    // Four in on every side: the 3-pixel frame plus the 1-pixel border.
    PixelRect client{label.left + 4, label.top + 4, label.right - 4, label.bottom - 4};
    EXPECT_EQ(screen.At(client.left, client.bottom - 1), (winlayer::Rgb{192, 192, 192}));
    // The text: two bands of dark rows, each centred.
    std::vector<std::pair<int, int>> bands;  // per text row: leftmost and rightmost dark pixel
    std::vector<int> rows;
    // Scans each client row for its leftmost and rightmost ink pixels, keeping only rows that
    // contain ink.
    for (int y = client.top; y < client.bottom; ++y) {
        int left = -1, right = -1;
        for (int x = client.left; x < client.right; ++x) {
            if (IsDark(screen.At(x, y))) {
                if (left < 0)
                    left = x;
                right = x;
            }
        }
        if (left >= 0) {
            rows.push_back(y);
            bands.emplace_back(left, right);
        }
    }
    ASSERT_FALSE(rows.empty());
    int gaps = 0;
    // A break in consecutive row numbers separates bands. For example, rows 10, 11, 12, 20, 21
    // give one gap, between 12 and 20, which means two lines.
    for (std::size_t i = 1; i < rows.size(); ++i)
        gaps += rows[i] != rows[i - 1] + 1;
    EXPECT_EQ(gaps, 1);  // two lines
    // Lines are centred by their advance widths; glyph side bearings shift the ink a little.
    int first = bands.front().first, last = bands.front().second;
    // The left and right margins of the first line must agree to within 4 pixels.
    EXPECT_NEAR(first - client.left, client.right - 1 - last, 4);
    int first2 = bands.back().first, last2 = bands.back().second;
    EXPECT_NEAR(first2 - client.left, client.right - 1 - last2, 4);
    EXPECT_GT(first2, first);  // the second line is shorter
}

TEST(Static, LabelWithoutFontUsesTheSystemFontAndGetFontGivesTheOneSet)
{
    AppUnderTest app;
    TestDialog dialog;
    CFont font;
    font.CreatePointFont(140, "Times");
    bool noneAtFirst = false;
    HGDIOBJ afterSet = nullptr;
    app.backend.Queue([&] {
        // A label given no font reports null from GetFont.
        noneAtFirst = dialog.m_label.GetFont() == nullptr;
        dialog.m_label.SetFont(&font);
        afterSet = dialog.m_label.GetFont()->GetSafeHandle();
        app.backend.PressKey(VK_ESCAPE);
    });
    dialog.DoModal();
    EXPECT_TRUE(noneAtFirst);
    EXPECT_EQ(afterSet, font.GetSafeHandle());
}

TEST(Static, PictureStaticTakesItsPictureSizeAndBorrowsWhatSetBitmapGives)
{
    AppUnderTest app;
    TestDialog dialog(fixture::kNestedDialog);
    CBitmap page;
    PixelRect atStart, afterSet;
    HBITMAP previous = nullptr, templatePicture = nullptr, current = nullptr;
    int bitmapsWhileShown = 0;
    app.backend.Queue([&] {
        CStatic* picture = static_cast<CStatic*>(dialog.GetDlgItem(fixture::kNestedPicture));
        atStart = ControlRect(dialog, fixture::kNestedPicture);
        templatePicture = picture->GetBitmap();
        page.LoadBitmap(fixture::kSecondPage);
        // SetBitmap hands back the template's picture, and the control resizes to the new picture,
        // from 40 x 30 to 60 x 50.
        previous = picture->SetBitmap(page);
        current = picture->GetBitmap();
        afterSet = ControlRect(dialog, fixture::kNestedPicture);
        // Counted while both the template's picture and page are alive.
        bitmapsWhileShown = winlayer::LiveBitmapObjectCount();
        app.backend.PressKey(VK_ESCAPE);
    });
    int before = winlayer::LiveBitmapObjectCount();
    dialog.DoModal();
    EXPECT_EQ(atStart, (PixelRect{0, 0, 40, 30}));
    EXPECT_EQ(afterSet, (PixelRect{0, 0, 60, 50}));
    EXPECT_NE(templatePicture, nullptr);
    EXPECT_EQ(previous, templatePicture);
    EXPECT_EQ(current, HBITMAP(page));
    EXPECT_EQ(bitmapsWhileShown, before + 2);  // the template's own picture and ours
    // The control released its own picture and left ours alone.
    EXPECT_EQ(winlayer::LiveBitmapObjectCount(), before + 1);
    EXPECT_NE(winlayer::LiveBitmap(page), nullptr);
    // A picture knows the resource it came from, while it lives.
    EXPECT_EQ(winlayer::PictureResourceId(page), int(fixture::kSecondPage));
    EXPECT_EQ(winlayer::PictureResourceId(templatePicture), 0);
}

// A picture starts at the control's top-left corner; where it does not reach,
// right of it and below it, the control shows its face over whatever lies beneath.
TEST(Static, APictureSmallerThanItsControlShowsTheFaceRightOfItAndBelowIt)
{
    struct Case {
        const char* where;
        int x, y;  // of the blue picture beneath the felt's control, which is 160 x 150
    } cases[] = {{"right of the felt", 110, 10}, {"below the felt", 10, 125}, {"beyond both", 110, 125}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        AppUnderTest app;
        TestDialog dialog;
        std::optional<winlayer::Rgb> felt, over;
        app.backend.Queue([&] {
            // The felt's 100 x 120 picture lies above the page's in the z-order.
            dialog.GetDlgItem(fixture::kNoticeStatic)->MoveWindow(c.x, c.y, 40, 30);
            dialog.GetDlgItem(fixture::kBackground)->MoveWindow(0, 0, 160, 150);
            winlayer::Desktop::The().FlushAll();
            PixelRect feltControl = ControlRect(dialog, fixture::kBackground);
            PixelRect page = ControlRect(dialog, fixture::kNoticeStatic);
            // (99, 119) is the last pixel of the felt's 100 x 120 picture.
            felt = app.backend.PresentedPixel(*dialog.GetSafeHwnd(), feltControl.left + 99, feltControl.top + 119);
            // The page's (5, 5) falls in the felt control's uncovered area, for example x = 110 +
            // 5 = 115, between 100 and 160. The face must show there, not the page.
            over = app.backend.PresentedPixel(*dialog.GetSafeHwnd(), page.left + 5, page.top + 5);
            app.backend.PressKey(VK_ESCAPE);
        });
        dialog.DoModal();
        EXPECT_EQ(felt, fixture::kFelt);
        EXPECT_EQ(over, winlayer::classic::kFace);
    }
}

TEST(DataExchange, ControlsAreBoundOnceAndLaterExchangesOnlyCopyStrings)
{
    AppUnderTest app;
    TestDialog dialog;
    HWND boundAtStart = nullptr, boundLater = nullptr;
    CString labelText;
    app.backend.Queue([&] {
        // The handle after UpdateData(FALSE) must match this one, since a later exchange copies
        // strings and does not bind again.
        boundAtStart = dialog.m_a.GetSafeHwnd();
        dialog.m_labelText = "50.00%";
        dialog.UpdateData(FALSE);
        boundLater = dialog.m_a.GetSafeHwnd();
        dialog.GetDlgItem(fixture::kLabel)->GetWindowText(labelText);
        app.backend.PressKey(VK_ESCAPE);
    });
    dialog.DoModal();
    EXPECT_NE(boundAtStart, nullptr);
    EXPECT_EQ(boundLater, boundAtStart);
    EXPECT_EQ(labelText, "50.00%");
    // Two exchanges: the one made while the dialog starts and the explicit UpdateData.
    EXPECT_EQ(dialog.exchanges, 2);
    EXPECT_EQ(dialog.m_a.GetSafeHwnd(), nullptr);  // unbound once the window is gone
}

TEST(DataExchange, GetDlgItemGivesTheBoundMemberOrAWrapperOfTheControl)
{
    AppUnderTest app;
    TestDialog dialog;
    CWnd* bound = nullptr;
    CWnd* unbound = nullptr;
    // Starts non-null, so a null result proves GetDlgItem actually returned null for id 4242.
    CWnd* missing = reinterpret_cast<CWnd*>(1);
    app.backend.Queue([&] {
        bound = dialog.GetDlgItem(fixture::kButtonA);
        // No member is bound to this id, so the result is a wrapper whose control id must still
        // match.
        unbound = dialog.GetDlgItem(fixture::kBackground);
        missing = dialog.GetDlgItem(4242);
        EXPECT_EQ(unbound->GetDlgCtrlID(), fixture::kBackground);
        app.backend.PressKey(VK_ESCAPE);
    });
    dialog.DoModal();
    EXPECT_EQ(bound, &dialog.m_a);
    EXPECT_NE(unbound, nullptr);
    EXPECT_EQ(missing, nullptr);
}

TEST(Ownership, FontsAndPicturesAreOwnedCountedAndReleased)
{
    AppUnderTest app;
    int fonts = winlayer::LiveFontObjectCount();
    int bitmaps = winlayer::LiveBitmapObjectCount();
    {
        CFont font;
        // Deleting an empty font fails, and creating into a font that already holds one fails. The
        // live count rises by one only for the creation that succeeds.
        EXPECT_FALSE(font.DeleteObject());  // empty
        EXPECT_TRUE(font.CreatePointFont(90, "Tahoma"));
        EXPECT_FALSE(font.CreatePointFont(90, "Tahoma"));  // holds one already
        EXPECT_EQ(winlayer::LiveFontObjectCount(), fonts + 1);
        EXPECT_TRUE(font.DeleteObject());
        EXPECT_FALSE(font.DeleteObject());
        // Created again, so one font stays live until the scope ends.
        EXPECT_TRUE(font.CreatePointFont(140, "Times"));

        CBitmap bitmap;
        // A failed load leaves the object empty, so the load that follows still succeeds.
        EXPECT_FALSE(bitmap.LoadBitmap(4242));  // no such picture: stays empty
        EXPECT_EQ(bitmap.GetSafeHandle(), nullptr);
        EXPECT_TRUE(bitmap.LoadBitmap(fixture::kPagePicture));
        EXPECT_FALSE(bitmap.LoadBitmap(fixture::kPagePicture));  // not empty
        EXPECT_EQ(bitmap.GetBitmapSize().cx, 40);

        CBitmapButton button;
        button.LoadBitmaps(fixture::kUpPicture, fixture::kSelectedPicture, fixture::kFocusPicture, fixture::kDisabledPicture);
        // Five live pictures: the page picture plus the button's four.
        EXPECT_EQ(winlayer::LiveBitmapObjectCount(), bitmaps + 5);
        EXPECT_EQ(winlayer::LiveFontObjectCount(), fonts + 1);
    }
    // Leaving the scope destroys the font, the bitmap and the button, so both counts return to
    // their starting values.
    EXPECT_EQ(winlayer::LiveFontObjectCount(), fonts);
    EXPECT_EQ(winlayer::LiveBitmapObjectCount(), bitmaps);
}

// The observer sees each real deletion once, when the object is already gone,
// and nothing for deletions that delete nothing.
TEST(Ownership, TheDeletionObserverSeesEachDeletedPictureAndFontOnceAfterItIsGone)
{
    AppUnderTest app;
    std::vector<HGDIOBJ> seen;
    std::vector<bool> liveWhenSeen;
    // SetDeletionObserver returns the observer it replaces, so the previous one can be restored at
    // the end.
    auto previous = winlayer::SetDeletionObserver([&](HGDIOBJ deleted) {
        seen.push_back(deleted);
        // Recorded while the observer runs; false means the object was already gone by then.
        liveWhenSeen.push_back(winlayer::LiveBitmap(deleted) || winlayer::LiveFont(deleted));
    });
    CBitmap picture;
    picture.LoadBitmap(fixture::kPagePicture);
    CFont font;
    font.CreatePointFont(90, "Tahoma");
    HGDIOBJ pictureHandle = picture.GetSafeHandle();
    HGDIOBJ fontHandle = font.GetSafeHandle();
    HICON icon = app.winApp.LoadIcon(fixture::kIcon);

    EXPECT_TRUE(picture.DeleteObject());
    EXPECT_FALSE(picture.DeleteObject());                     // empty: nothing to delete
    EXPECT_FALSE(winlayer::DeleteGdiObject(pictureHandle));  // already gone
    EXPECT_FALSE(winlayer::DeleteGdiObject(icon));           // shared icons stay
    EXPECT_FALSE(winlayer::DeleteGdiObject(nullptr));
    EXPECT_TRUE(font.DeleteObject());

    // Restoring the previous observer hands this one back, which must be non-empty.
    auto ours = winlayer::SetDeletionObserver(std::move(previous));
    EXPECT_TRUE(ours);
    // Only the two real deletions were seen, in order. None of the failed deletions notified the
    // observer.
    EXPECT_EQ(seen, (std::vector<HGDIOBJ>{pictureHandle, fontHandle}));
    EXPECT_EQ(liveWhenSeen, (std::vector<bool>{false, false}));
}

TEST(Ownership, OpeningANestedDialogAgainAndAgainLeaksNothing)
{
    AppUnderTest app;
    TestDialog main;
    app.winApp.m_pMainWnd = &main;
    int bitmapsBefore = 0, bitmapsAfter = 0;
    // Each click opens a nested dialog holding its own CBitmapButton. Its Escape is queued before
    // DoModal, so the nested dialog closes as soon as its loop runs.
    main.onClick = [&](TestDialog&, int) {
        TestDialog nested(fixture::kNestedDialog);
        CBitmapButton flag;
        flag.LoadBitmaps(fixture::kUpPicture, fixture::kSelectedPicture);
        app.backend.Queue([&] { app.backend.PressKey(VK_ESCAPE); });
        nested.DoModal();
    };
    app.backend.Queue([&] {
        app.backend.Click(fixture::kButtonA);
        // The baseline is taken after one click, so only the five later round trips are compared.
        bitmapsBefore = winlayer::LiveBitmapObjectCount();
        for (int i = 0; i < 5; ++i)
            app.backend.Click(fixture::kButtonA);
        bitmapsAfter = winlayer::LiveBitmapObjectCount();
        app.backend.PressKey(VK_ESCAPE);
    });
    main.DoModal();
    // One click before the baseline plus five after it.
    EXPECT_EQ(main.clicks.size(), 6u);
    EXPECT_EQ(bitmapsAfter, bitmapsBefore);
}

TEST(Ownership, AWindowNamingADeletedPictureDrawsWithoutIt)
{
    AppUnderTest app;
    TestDialog dialog(fixture::kNestedDialog);
    app.backend.Queue([&] {
        CStatic* picture = static_cast<CStatic*>(dialog.GetDlgItem(fixture::kNestedPicture));
        {
            // The temporary CBitmap is destroyed at the closing brace while the control still
            // names its handle. The repaint that follows must cope with that, and the dialog must
            // still close with IDCANCEL.
            CBitmap temporary;
            temporary.LoadBitmap(fixture::kSecondPage);
            picture->SetBitmap(temporary);
        }
        picture->Invalidate();
        winlayer::Desktop::The().FlushAll();
        app.backend.PressKey(VK_ESCAPE);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

}  // namespace
