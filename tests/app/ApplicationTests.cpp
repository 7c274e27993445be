// The application object: it runs the main window modally as its main window
// and ends with it.

#include <gtest/gtest.h>

#include "app/OddsApp.h"
#include "resource.h"
#include "winlayer/headless/HeadlessBackend.h"
#include "winlayer/core/Window.h"

namespace {

TEST(Application, RunsTheMainWindowModallyAndEndsWithoutALoopOfItsOwn)
{
    winlayer::HeadlessBackend backend;
    COddsApp app;
    app.SetProgramPath("/opt/games/CORVEX.EXE");
    CWnd* mainDuringRun = nullptr;
    std::string caption;
    backend.Queue([&] {
        mainDuringRun = AfxGetMainWnd();
        caption = backend.ActiveWindow()->Text();
        backend.Click(IDC_CALCULATE);  // nothing dealt: a message box titled after the program file
        backend.PressKey(VK_F1);       // the help command reaches the application and shows nothing
        backend.PressKey(VK_ESCAPE);
    });
    EXPECT_EQ(app.InitInstance(), FALSE);
    ASSERT_NE(mainDuringRun, nullptr);
    EXPECT_EQ(caption, "       Corvex");
    EXPECT_EQ(AfxGetMainWnd(), nullptr);  // nothing refers to the dialog once it is gone
    ASSERT_EQ(backend.MessageBoxes().size(), 1u);
    EXPECT_EQ(backend.MessageBoxes()[0].title, "CORVEX");
    EXPECT_EQ(backend.MessageBoxes()[0].text, "Please select cards first.");
    EXPECT_TRUE(backend.MessageBoxes()[0].ownerWasDisabled);
    EXPECT_EQ(backend.QueuedActions(), 0u);
}

}  // namespace
