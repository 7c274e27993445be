// The pictures of the help window: nothing outlives an opening, and the page
// being replaced is never drawn, even when a paint comes between its deletion
// and the loading of the next page.

#include <random>

#include <gtest/gtest.h>

#include "HelpWindowSupport.h"
#include "winlayer/core/Desktop.h"
#include "winlayer/core/GdiObjects.h"
#include "winlayer/core/Input.h"

namespace helptest {
namespace {

// Notes the picture the page control holds from the template before the
// help window's own initialisation replaces it.
class TemplatePictureWatch : public CHelpDlg {
public:
    HBITMAP templatePicture = nullptr;

protected:
    BOOL OnInitDialog() override
    {
        templatePicture = dynamic_cast<winlayer::StaticControl&>(*GetSafeHwnd()->ChildById(kPageControl)).Picture();
        return CHelpDlg::OnInitDialog();
    }
};

// Keeps a deletion observer for one scope.
class DeletionWatch {
public:
    explicit DeletionWatch(winlayer::DeletionObserver observer)
        : m_previous(winlayer::SetDeletionObserver(std::move(observer)))
    {
    }
    ~DeletionWatch() { winlayer::SetDeletionObserver(std::move(m_previous)); }

private:
    winlayer::DeletionObserver m_previous;
};

TEST(HelpOwnership, ThePictureTheTemplateGaveThePageControlIsGoneWhenTheWindowCloses)
{
    HelpSession session;
    struct Opening {
        int templateResource = 0;
        bool replaced = false;
        bool goneWithTheWindow = false;
    };
    std::vector<Opening> openings;
    session.main.runHelp = [&] {
        TemplatePictureWatch help;
        INT_PTR result = help.DoModal();
        openings.back().goneWithTheWindow = winlayer::LiveBitmap(help.templatePicture) == nullptr;
        return result;
    };
    int picturesBefore = 0, picturesAfter = 0;
    session.RunMain([&] {
        picturesBefore = winlayer::LiveBitmapObjectCount();
        for (int flag : {0, 1104, 1102}) {
            openings.emplace_back();
            session.OpenHelp([&] {
                auto& help = dynamic_cast<TemplatePictureWatch&>(*CWnd::FromHandle(&session.HelpWindow()));
                openings.back().templateResource = winlayer::PictureResourceId(help.templatePicture);
                openings.back().replaced = session.PageControl().Picture() != help.templatePicture;
                if (flag)
                    session.backend.Click(flag);
                session.backend.PressKey(VK_ESCAPE);
            });
        }
        picturesAfter = winlayer::LiveBitmapObjectCount();
    });
    ASSERT_EQ(openings.size(), 3u);
    for (const Opening& opening : openings) {
        EXPECT_EQ(opening.templateResource, kEnglishPage);
        EXPECT_TRUE(opening.replaced);
        EXPECT_TRUE(opening.goneWithTheWindow);
    }
    EXPECT_EQ(picturesAfter, picturesBefore);
}

TEST(HelpOwnership, AThousandOpeningsWithFlagClicksLeaveThePictureAndFontCountsWhereTheyStarted)
{
    constexpr int kOpenings = 1000;
    std::mt19937 random(1000);
    std::uniform_int_distribution<std::size_t> anyFlag(0, std::size(kFlags) - 1);
    HelpSession session;
    int pictures = 0, fonts = 0;
    int firstLeak = -1;
    session.RunMain([&] {
        pictures = winlayer::LiveBitmapObjectCount();
        fonts = winlayer::LiveFontObjectCount();
        for (int opening = 0; opening < kOpenings; ++opening) {
            const Closing& closing = Closings()[std::size_t(opening) % Closings().size()];
            session.OpenHelp([&] {
                for (int click = 0; click < 3; ++click)
                    session.backend.Click(kFlags[anyFlag(random)].id);
                closing.close(session);
            });
            bool leaked = winlayer::LiveBitmapObjectCount() != pictures || winlayer::LiveFontObjectCount() != fonts;
            if (leaked && firstLeak < 0)
                firstLeak = opening;
        }
    });
    EXPECT_EQ(firstLeak, -1) << "the first opening that left something behind";
    EXPECT_EQ(session.main.helpResults.size(), std::size_t(kOpenings));
}

// A flag click deletes the page shown before it loads the next, while the
// page control still names the deleted one. A paint forced at that moment
// draws no page at all, and reads nothing of the deleted picture (which the
// sanitizer build would report).
TEST(HelpOwnership, APaintBetweenDeletingThePageAndLoadingTheNextDrawsNoPage)
{
    HelpSession session;
    std::vector<std::string> paintsBetween;
    bool watching = false;
    DeletionWatch watch([&](HGDIOBJ gone) {
        if (!watching || gone != session.PageControl().Picture())
            return;
        winlayer::Desktop::The().Invalidate(session.PageControl());
        winlayer::Desktop::The().Flush(session.PageControl().TopLevel());
        testing::AssertionResult bare = SameScreen(session.HelpScreen(), ExpectedHelpScreen(kNoPage));
        paintsBetween.push_back(bare ? "no page" : bare.message());
    });
    session.RunMain([&] {
        session.OpenHelp([&] {
            watching = true;
            for (const ButtonCase& flag : kFlags) {
                SCOPED_TRACE(flag.shows);
                session.backend.Click(flag.id);
                EXPECT_TRUE(SameScreen(session.HelpScreen(), ExpectedHelpScreen(flag.page)));
            }
            watching = false;
            session.backend.PressKey(VK_ESCAPE);
        });
    });
    EXPECT_EQ(paintsBetween, std::vector<std::string>(std::size(kFlags), "no page"));
}

// Bad input: flags clicked in any order, in bursts, pressed and released
// elsewhere or over another button, the focus moved and Space pressed, and
// the window closed every way, some with a button held down. After every
// step the window shows exactly its page under all its buttons; a paint at
// the deletion of a page shows none; every opening leaves nothing behind and
// gives the main window back.
TEST(HelpOwnership, AnyInputAtAnySpeedNeverLeaksNeverShowsADeletedPageAndGivesTheMainWindowBack)
{
    std::mt19937 random(424242);
    auto below = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
    auto anyFlag = [&]() -> const ButtonCase& { return kFlags[below(std::size(kFlags))]; };
    auto centre = [](const ButtonCase& b) {
        return std::pair{(b.rect.left + b.rect.right) / 2, (b.rect.top + b.rect.bottom) / 2};
    };

    HelpSession session;
    bool watching = false;
    int bareAtDeletion = 0, pageAtDeletion = 0;
    DeletionWatch watch([&](HGDIOBJ gone) {
        if (!watching || gone != session.PageControl().Picture())
            return;
        winlayer::Desktop::The().Invalidate(session.PageControl());
        winlayer::Desktop::The().Flush(session.PageControl().TopLevel());
        ++(SameScreen(session.HelpScreen(), ExpectedHelpScreen(kNoPage)) ? bareAtDeletion : pageAtDeletion);
    });

    std::vector<INT_PTR> expectedResults;
    int pictures = 0, fonts = 0, wrongScreens = 0, leaks = 0, mainNotBack = 0;
    session.RunMain([&] {
        pictures = winlayer::LiveBitmapObjectCount();
        fonts = winlayer::LiveFontObjectCount();
        for (int opening = 0; opening < 60; ++opening) {
            session.OpenHelp([&] {
                watching = true;
                int page = kEnglishPage;
                winlayer::DialogWindow& window = session.HelpWindow();
                for (std::size_t step = 0, steps = below(25); step < steps; ++step) {
                    switch (below(6)) {
                    case 0: {  // one click
                        const ButtonCase& flag = anyFlag();
                        session.backend.Click(flag.id);
                        page = flag.page;
                        break;
                    }
                    case 1: {  // a burst of clicks, nothing looked at between them
                        for (std::size_t n = 0, count = 2 + below(6); n < count; ++n) {
                            const ButtonCase& flag = anyFlag();
                            session.backend.Click(flag.id);
                            page = flag.page;
                        }
                        break;
                    }
                    case 2: {  // pressed on one flag, released over another: no click
                        const ButtonCase& pressed = anyFlag();
                        const ButtonCase& released = pressed.id == 1104 ? kFlags[1] : kFlags[0];
                        session.backend.Press(pressed.id);
                        auto [x, y] = centre(released);
                        winlayer::Input::MouseUp(window, x, y);
                        break;
                    }
                    case 3:  // OK pressed and released over the page: no click
                        session.backend.Press(IDOK);
                        winlayer::Input::MouseUp(window, 300, 300);
                        break;
                    case 4:  // the focus moved
                        session.backend.PressKey(VK_TAB, below(2) == 1);
                        break;
                    case 5:  // Space on a focused flag clicks it
                        if (window.Focus() && window.Focus()->Id() != IDOK) {
                            const ButtonCase* flag = FlagById(window.Focus()->Id());
                            session.backend.PressKey(VK_SPACE);
                            page = flag->page;
                        }
                        break;
                    }
                    bool right = session.PageShown() == page
                        && SameScreen(session.HelpScreen(), ExpectedHelpScreen(page));
                    wrongScreens += !right;
                }
                watching = false;
                const Closing& closing = Closings()[below(Closings().size())];
                expectedResults.push_back(closing.result);
                closing.close(session);
            });
            leaks += winlayer::LiveBitmapObjectCount() != pictures || winlayer::LiveFontObjectCount() != fonts;
            mainNotBack += !session.main.IsWindowEnabled() || session.backend.ActiveWindow() != session.main.GetSafeHwnd();
        }
        session.backend.Click(kNewButton);
    });
    EXPECT_EQ(wrongScreens, 0);
    EXPECT_EQ(pageAtDeletion, 0);
    EXPECT_GT(bareAtDeletion, 0);
    EXPECT_EQ(leaks, 0);
    EXPECT_EQ(mainNotBack, 0);
    EXPECT_EQ(session.main.helpResults, expectedResults);
    EXPECT_EQ(session.main.newClicks, 1);
}

}  // namespace
}  // namespace helptest
