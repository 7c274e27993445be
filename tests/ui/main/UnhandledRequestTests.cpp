// Requests the main window has no handler for reach the default processing
// and change nothing: commands from controls without a command, system
// commands other than maximize, the size query.

#include "MainWindowFixture.h"
#include "ui/main/SeatControls.h"

namespace mainwindow {
namespace {

// What a user could see change: the deal, the layout and the window's place.
struct Snapshot {
    int nextSlot;
    bool locked;
    int layout;
    winlayer::PixelRect window;
    std::vector<bool> enabled, visible;
    bool operator==(const Snapshot&) const = default;
};

Snapshot Take(MainWindowUnderTest& dialog)
{
    Snapshot snapshot{dialog.m_nextSlot, dialog.m_locked, dialog.m_layoutMode, dialog.GetSafeHwnd()->Rect(), {}, {}};
    for (const auto& child : dialog.GetSafeHwnd()->Children()) {
        snapshot.enabled.push_back(child->IsEnabled());
        snapshot.visible.push_back(child->IsVisible());
    }
    return snapshot;
}

TEST_F(MainWindowTest, CommandsAndSystemRequestsWithoutAHandlerChangeNothing)
{
    std::vector<int> silentIds = {IDC_PROCESSING, IDC_CALCULATING, IDC_COMPACT_BACKGROUND, IDC_TABLE_BACKGROUND, 4242, 0};
    silentIds.insert(silentIds.end(), corvex::kSeatButtonIds.begin(), corvex::kSeatButtonIds.end());
    silentIds.insert(silentIds.end(), corvex::kResultLabelIds.begin(), corvex::kResultLabelIds.end());
    Run({
        [&] { Deal("As Ks Qd"); },
        [&] {
            Snapshot before = Take(dialog);
            for (int id : silentIds)
                dialog.SendMessage(WM_COMMAND, MAKEWPARAM(UINT(id), BN_CLICKED), 0);
            for (UINT command : {0u, UINT(SC_SIZE), UINT(SC_MOVE), UINT(SC_KEYMENU), 0xFFFFu})
                dialog.SendMessage(WM_SYSCOMMAND, command, 0);
            MINMAXINFO info{{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}};
            dialog.SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
            EXPECT_EQ(info.ptMaxSize.x, 3);
            EXPECT_EQ(info.ptMaxTrackSize.y, 10);
            EXPECT_TRUE(Take(dialog) == before);
            EXPECT_TRUE(backend.MessageBoxes().empty());
        },
    });
}

}  // namespace
}  // namespace mainwindow
