// What a click on Calculate costs beyond the count itself: the click handled
// end to end in the real main window (input, the deal's checks, the count,
// the figures formatted and exchanged into the labels, the repaint), against
// EnumerateBoards alone on the same deal in the same iteration, for 2, 4 and
// 10 players. Measuring both side by side keeps a busy machine's drift out of
// the overhead.
//
// Time: the click. Counters: count_ms, EnumerateBoards alone; overhead_pct,
// (click - count) / count * 100.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "equity/BoardEnumeration.h"
#include "ui/main/CardNumbers.h"
#include "ui/main/OddsDlg.h"
#include "winlayer/core/Desktop.h"
#include "winlayer/headless/HeadlessBackend.h"

namespace {

using Clock = std::chrono::steady_clock;

// Twenty card numbers, two a player in seat order, spread over the deck.
constexpr int kDeal[20] = {1, 13, 25, 51, 35, 34, 20, 41, 11, 10, 31, 18, 42, 43, 14, 6, 39, 22, 47, 7};

class BenchApp : public CWinApp {
public:
    BenchApp() : CWinApp(nullptr) {}
};

double Seconds(Clock::duration duration) { return std::chrono::duration<double>(duration).count(); }

void BM_CalculateClick(benchmark::State& state)
{
    const int players = static_cast<int>(state.range(0));
    static const CHandRankTable table;
    std::vector<CCard> dealt;
    for (int i = 0; i < 2 * players; ++i)
        dealt.emplace_back(corvex::CardRank(kDeal[i]), corvex::CardSuit(kDeal[i]));

    winlayer::HeadlessBackend backend;
    BenchApp app;
    auto dialog = std::make_unique<COddsDlg>();  // on the heap: it holds the hand-rank table
    app.m_pMainWnd = dialog.get();
    double clickSeconds = 0, countSeconds = 0;
    bool countFirst = false;
    // The dialog takes input only from inside its modal loop.
    backend.Queue([&] {
        for (auto _ : state) {
            backend.Click(IDC_NEW);
            for (int i = 0; i < 2 * players; ++i)
                backend.Click(corvex::CardButtonId(kDeal[i]));
            winlayer::Desktop::The().FlushAll();

            auto count = [&] {
                double tallies[kBoardTallyCount];
                Clock::time_point start = Clock::now();
                EnumerateBoards(table, dealt.data(), 2 * players, tallies);
                benchmark::DoNotOptimize(tallies);
                return Seconds(Clock::now() - start);
            };
            // Either may warm the caches for the other: take turns going first.
            countFirst = !countFirst;
            if (countFirst)
                countSeconds += count();
            Clock::time_point start = Clock::now();
            backend.Click(IDC_CALCULATE);
            // The loop paints what the count changed before it takes the next input.
            winlayer::Desktop::The().FlushAll();
            double click = Seconds(Clock::now() - start);
            if (!countFirst)
                countSeconds += count();
            clickSeconds += click;
            state.SetIterationTime(click);
        }
        backend.PressKey(VK_ESCAPE);
    });
    dialog->DoModal();

    double iterations = double(state.iterations());
    state.counters["count_ms"] = countSeconds / iterations * 1e3;
    state.counters["overhead_pct"] = (clickSeconds - countSeconds) / countSeconds * 100;
}
BENCHMARK(BM_CalculateClick)->Arg(2)->Arg(4)->Arg(10)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(3.0);

}  // namespace
