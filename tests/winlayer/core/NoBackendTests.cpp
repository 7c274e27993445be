// The core shows nothing by itself: a window shown before a backend is
// installed fails at once, saying how to install one, and what was made is
// taken down again.

#include <string>

#include <gtest/gtest.h>

#include "tests/winlayer/TestResources.h"
#include "winlayer/core/Desktop.h"
#include "winlayer/core/DialogBuilder.h"
#include "winlayer/core/DialogWindow.h"
#include "winlayer/core/ModalRun.h"

namespace {

TEST(NoBackend, ADialogShownWithoutABackendFailsSayingHowToInstallOneAndLeavesNoWindowBehind)
{
    ASSERT_FALSE(winlayer::Desktop::The().HasBackend());
    std::string failure;
    try {
        winlayer::ModalRun run(winlayer::BuildDialog(*winlayer::FindDialogTemplate(fixture::kNestedDialog)), nullptr);
        run.ShowAndServe();
    } catch (const winlayer::NoBackend& noBackend) {
        failure = noBackend.what();
    }
    EXPECT_NE(failure.find("Desktop::SetBackend"), std::string::npos) << failure;
    EXPECT_TRUE(winlayer::Desktop::The().TopLevels().empty());
}

}  // namespace
