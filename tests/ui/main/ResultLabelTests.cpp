// What a result label shows on screen: both lines of the result, whole, in
// either layout's font and size.

#include "MainWindowFixture.h"

namespace mainwindow {
namespace {

constexpr int kLabelFrame = 4;  // raised dialog frame and the one-pixel border

struct InkLine {
    int top, bottom;  // inked rows, bottom exclusive
};

// Rows of text ink across a label, its frame's rows included, grouped into
// lines. Over the columns inside the frame, a row of the frame is one colour
// and a row that text crosses is not: text that ran into the frame shows too.
std::vector<InkLine> InkLines(const winlayer::HeadlessBackend& backend, winlayer::Window& label)
{
    winlayer::PixelRect rect = label.RectInTopLevel();
    std::vector<InkLine> lines;
    bool inLine = false;
    for (int y = rect.top; y < rect.bottom; ++y) {
        auto first = backend.PresentedPixel(label, rect.left + kLabelFrame, y);
        bool inked = false;
        for (int x = rect.left + kLabelFrame; x < rect.right - kLabelFrame; ++x)
            inked = inked || backend.PresentedPixel(label, x, y) != first;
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
        int innerTop = 0, innerBottom = 0;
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
                innerTop = label.RectInTopLevel().top + kLabelFrame;
                innerBottom = label.RectInTopLevel().bottom - kLabelFrame;
            },
        });
        ASSERT_EQ(lines.size(), 2u);
        // Digits and % share one height: a cut line would be shorter.
        EXPECT_EQ(lines[1].bottom - lines[1].top, lines[0].bottom - lines[0].top);
        // Nothing of the text runs into the frame.
        EXPECT_GE(lines[0].top, innerTop);
        EXPECT_LE(lines[1].bottom, innerBottom);
    }
}

}  // namespace
}  // namespace mainwindow
