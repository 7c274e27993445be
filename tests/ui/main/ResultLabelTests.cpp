// What a result label shows on screen: both lines of the result, whole, in
// either layout's font and size.

#include "MainWindowFixture.h"
#include "winlayer/graphics/ClassicColours.h"

namespace mainwindow {
namespace {

struct InkLine {
    int top, bottom;  // inked rows, bottom exclusive
};

// Rows of text ink inside a label's frame, grouped into lines.
std::vector<InkLine> InkLines(const winlayer::HeadlessBackend& backend, winlayer::Window& label)
{
    const int frame = 4;  // raised dialog frame and the one-pixel border
    winlayer::PixelRect rect = label.RectInTopLevel();
    std::vector<InkLine> lines;
    bool inLine = false;
    for (int y = rect.top + frame; y < rect.bottom - frame; ++y) {
        bool inked = false;
        for (int x = rect.left + frame; x < rect.right - frame; ++x) {
            auto pixel = backend.PresentedPixel(label, x, y);
            inked = inked || (pixel && *pixel != winlayer::classic::kFace);
        }
        if (inked && !inLine)
            lines.push_back({y, y + 1});
        else if (inked)
            lines.back().bottom = y + 1;
        inLine = inked;
    }
    return lines;
}

TEST_F(MainWindowTest, BothLinesOfAResultShowWholeInEitherLayout)
{
    for (bool compact : {false, true}) {
        SCOPED_TRACE(compact ? "compact" : "table");
        StartAgain();
        std::vector<InkLine> lines;
        int innerBottom = 0;
        Run({
            [&] {
                if (compact)
                    backend.SendSystemCommand(SC_MAXIMIZE);
            },
            [&] {
                Deal("As Ks Qd Qc");
                Click(IDC_CALCULATE);
            },
            [&] {
                winlayer::Window& label = Control(IDC_RESULT_PLAYER1);
                ASSERT_EQ(label.Text(), "46.02%\r\n0.39%");
                dialog.UpdateWindow();
                lines = InkLines(backend, label);
                innerBottom = label.RectInTopLevel().bottom - 4;
            },
        });
        ASSERT_EQ(lines.size(), 2u);
        // Digits and % share one height: a cut line would be shorter.
        EXPECT_EQ(lines[1].bottom - lines[1].top, lines[0].bottom - lines[0].top);
        EXPECT_LE(lines[1].bottom, innerBottom);
    }
}

}  // namespace
}  // namespace mainwindow
