// Choosing a language: each flag shows its own page whatever was shown
// before, and every opening starts again on the English page.

#include <random>
#include <string>

#include <gtest/gtest.h>

#include "HelpWindowSupport.h"
#include "winlayer/core/GdiObjects.h"

namespace helptest {
namespace {

TEST(HelpPages, AFlagClickShowsItsLanguagesPageWhateverWasShownBefore)
{
    std::mt19937 random(20240611);
    std::uniform_int_distribution<std::size_t> anyFlag(0, std::size(kFlags) - 1);
    HelpSession session;
    session.RunMain([&] {
        session.OpenHelp([&] {
            int picturesWhileOpen = winlayer::LiveBitmapObjectCount();
            for (const ButtonCase& flag : kFlags) {
                const ButtonCase& before = kFlags[anyFlag(random)];
                SCOPED_TRACE(std::string(flag.shows) + " after " + before.shows);
                session.backend.Click(before.id);
                ASSERT_EQ(session.PageShown(), before.page);
                session.backend.Click(flag.id);
                EXPECT_EQ(session.PageShown(), flag.page);
                // The whole window: the page, and every button drawn over it.
                EXPECT_TRUE(SameScreen(session.HelpScreen(), ExpectedHelpScreen(flag.page)));
                // One page held at a time.
                EXPECT_EQ(winlayer::LiveBitmapObjectCount(), picturesWhileOpen);
            }
            session.backend.PressKey(VK_ESCAPE);
        });
    });
    EXPECT_EQ(session.main.helpResults, std::vector<INT_PTR>{IDCANCEL});
}

// The flag of the page shown, clicked again, still destroys that page and
// loads it anew.
TEST(HelpPages, TheFlagOfThePageShownLoadsThatPageAgain)
{
    HelpSession session;
    std::vector<HGDIOBJ> deleted;
    session.RunMain([&] {
        session.OpenHelp([&] {
            for (int flag : {1111, 1104, 1104}) {  // United Kingdom on the English page, then Sweden twice
                HBITMAP shown = session.PageControl().Picture();
                auto previous = winlayer::SetDeletionObserver([&](HGDIOBJ gone) { deleted.push_back(gone); });
                session.backend.Click(flag);
                winlayer::SetDeletionObserver(std::move(previous));
                EXPECT_EQ(deleted, std::vector<HGDIOBJ>{shown});
                EXPECT_EQ(session.PageShown(), FlagById(flag)->page);
                EXPECT_TRUE(SameScreen(session.HelpScreen(), ExpectedHelpScreen(FlagById(flag)->page)));
                deleted.clear();
            }
            session.backend.PressKey(VK_ESCAPE);
        });
    });
}

// Whatever page an opening ends on, the next one shows the English page from
// the moment it is first shown.
TEST(HelpPages, EveryOpeningStartsOnTheEnglishPage)
{
    HelpSession session;
    std::vector<int> firstShown;
    session.RunMain([&] {
        for (const ButtonCase& last : kFlags) {
            session.OpenHelp([&] {
                firstShown.push_back(session.PageShown());
                EXPECT_TRUE(SameScreen(session.HelpScreen(), ExpectedHelpScreen(kEnglishPage))) << "after " << last.shows;
                session.backend.Click(last.id);
                session.backend.Click(kOk.id);
            });
        }
        session.OpenHelp([&] {
            firstShown.push_back(session.PageShown());
            session.backend.PressKey(VK_RETURN);
        });
    });
    EXPECT_EQ(firstShown, std::vector<int>(std::size(kFlags) + 1, kEnglishPage));
    EXPECT_EQ(session.main.helpResults, std::vector<INT_PTR>(std::size(kFlags) + 1, IDOK));
}

}  // namespace
}  // namespace helptest
