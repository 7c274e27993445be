// The help window's fifteen buttons: the pictures each was given, how they
// look pressed and focused, and the caption of the Hungarian flag.

#include <gtest/gtest.h>

#include "HelpWindowSupport.h"
#include "winlayer/core/GdiObjects.h"
#include "winlayer/core/Input.h"

namespace helptest {
namespace {

TEST(HelpButtons, EachButtonShowsItsUpPictureNormalAndFocusedAndItsDownPicturePressedAndDisabled)
{
    HelpSession session;
    session.RunMain([&] {
        session.OpenHelp([&] {
            for (const ButtonCase& expected : AllButtons()) {
                SCOPED_TRACE(expected.shows);
                CBitmapButton& button = session.Button(expected.id);
                EXPECT_EQ(winlayer::PictureResourceId(button.UpBitmap()), expected.up);
                EXPECT_EQ(winlayer::PictureResourceId(button.SelectedBitmap()), expected.down);
                EXPECT_EQ(winlayer::PictureResourceId(button.FocusBitmap()), expected.up);
                EXPECT_EQ(winlayer::PictureResourceId(button.DisabledBitmap()), expected.down);
            }
            session.backend.PressKey(VK_ESCAPE);
        });
    });
    EXPECT_EQ(session.main.helpResults, std::vector<INT_PTR>{IDCANCEL});
}

// Captions of owner-drawn buttons are not drawn, but the one of 1109 names
// the flag it shows.
TEST(HelpButtons, TheHungarianFlagIsCaptionedHungary)
{
    HelpSession session;
    CString caption;
    session.RunMain([&] {
        session.OpenHelp([&] {
            session.Button(1109).GetWindowText(caption);
            session.backend.PressKey(VK_ESCAPE);
        });
    });
    EXPECT_EQ(caption, "Hungary");
}

// The focus moves without changing a picture; a button held down shows its
// down picture and comes up again when released elsewhere.
TEST(HelpButtons, AButtonHeldDownShowsItsDownPictureAndTheFocusChangesNoPicture)
{
    HelpSession session;
    session.RunMain([&] {
        session.OpenHelp([&] {
            EXPECT_TRUE(SameScreen(session.HelpScreen(), ExpectedHelpScreen(kEnglishPage)));
            for (int tab = 0; tab < 15; ++tab) {
                session.backend.PressKey(VK_TAB);
                EXPECT_TRUE(SameScreen(session.HelpScreen(), ExpectedHelpScreen(kEnglishPage))) << "after Tab " << tab + 1;
            }
            for (const ButtonCase& button : AllButtons()) {
                SCOPED_TRACE(button.shows);
                session.backend.Press(button.id);
                EXPECT_TRUE(SameScreen(session.HelpScreen(), ExpectedHelpScreen(kEnglishPage, button.id)));
                // Released over the page: no click, the button comes up.
                winlayer::Input::MouseUp(session.HelpWindow(), 300, 300);
                EXPECT_TRUE(SameScreen(session.HelpScreen(), ExpectedHelpScreen(kEnglishPage)));
            }
            session.backend.PressKey(VK_ESCAPE);
        });
    });
    EXPECT_EQ(session.main.helpResults, std::vector<INT_PTR>{IDCANCEL});
}

}  // namespace
}  // namespace helptest
