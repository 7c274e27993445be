// Random use of the main window: clicks on every control and anywhere in the
// window, presses released elsewhere, the dialog keys, the system commands,
// Esc and close (the program then starts again). After every event the deal
// must still be whole: no card twice, every seat showing its own card, the
// panel offering exactly the cards not dealt, and every count's figures those
// of an exact count of its deal. Each seed gives the same events every run.

#include <algorithm>
#include <array>
#include <deque>
#include <random>
#include <set>
#include <sstream>

#include "MainWindowFixture.h"
#include "tests/support/PokerOracle.h"
#include "ui/main/SeatControls.h"
#include "winlayer/core/DialogWindow.h"
#include "winlayer/core/Input.h"

namespace mainwindow {
namespace {

constexpr int kEventsPerSeed = 12500;
// Counts are the cost: at most this many per seed, spread over the run, most
// of them of eight to ten players, which have the fewest boards.
constexpr int kCountsPerSeed = 4;

// The card of each card number, by the plain reading of its name.
const std::vector<oracle::Card>& CardsByNumber()
{
    static const std::vector<oracle::Card> cards = [] {
        std::vector<oracle::Card> byNumber(53);
        for (const char* rank : {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"}) {
            for (char suit : std::string("sdch")) {
                std::string name = std::string(rank) + suit;
                byNumber[CardNumber(name)] = oracle::ParseCards(name)[0];
            }
        }
        return byNumber;
    }();
    return cards;
}

// Seven cards valued by the hand-rank table's evaluator, which the
// evaluation tests hold to the plain rules: fast enough to check every count.
double TableValue(const CHandRankTable& table, const std::array<oracle::Card, 7>& cards)
{
    int ranks[7];
    int tally[12] = {};  // suits, the count of each suit, the highest count
    for (int i = 0; i < 7; ++i) {
        ranks[i] = cards[i].rank;
        tally[i] = cards[i].suit;
        tally[11] = std::max(tally[11], ++tally[7 + cards[i].suit]);
    }
    return table.EvaluateHand(ranks, tally);
}

// What the user sees of the deal, before and after an event.
struct DealState {
    std::vector<int> dealt;
    bool locked = false;
    int layout = 0;
    std::size_t messageBoxes = 0;
};

// One user action, or a few (a press, a key, the release), each checked on its own.
struct Event {
    std::string name;
    std::vector<std::function<void()>> actions;
    // It may click Calculate: a press on it, or Space while it has the focus.
    bool mayClickCalculate = false;
};

class SoakTest : public MainWindowTest, public ::testing::WithParamInterface<unsigned> {
protected:
    SoakTest() : m_random(GetParam()) {}

    void RunSoak()
    {
        backend.Queue([this] { Step(); });
        for (;;) {
            dialog.DoModal();
            if (m_events >= kEventsPerSeed || m_stopped)
                break;
            StartAgain();  // after Esc or close; the queued step goes on in the new window
        }
        std::string counted;
        for (int players : m_countedPlayers)
            counted.append(" ").append(std::to_string(players));
        std::printf("seed %u: %d events, %d restarts, counts of%s players\n", GetParam(), m_events, m_restarts,
                    counted.c_str());
    }

private:
    void Step()
    {
        if (m_events >= kEventsPerSeed || m_stopped) {
            backend.SendSystemCommand(SC_CLOSE);
            return;
        }
        // Queued before the event: a window opened over the main one runs a
        // loop of its own, which takes its input from here too.
        backend.Queue([this] { Step(); });
        winlayer::Window* main = dialog.GetSafeHwnd();
        if (backend.ActiveWindow() != main) {
            Remember("Esc in a window over the main one");
            backend.PressKey(VK_ESCAPE);
            return;
        }
        Event event = Draw(State());
        Remember(event.name);
        ++m_events;
        for (const auto& action : event.actions) {
            DealState before = State();
            action();
            if (!dialog.GetSafeHwnd() || dialog.GetSafeHwnd()->AsDialog()->EndRequested()) {
                ++m_restarts;
                return;
            }
            if (std::string broken = Broken(before); !broken.empty()) {
                std::ostringstream history;
                for (const std::string& name : m_history)
                    history << "\n  " << name;
                ADD_FAILURE() << "seed " << GetParam() << ", event " << m_events << ": " << broken
                              << "\nthe last events:" << history.str();
                m_stopped = true;
                return;
            }
        }
    }

    void Remember(const std::string& name)
    {
        m_history.push_back(name);
        if (m_history.size() > 16)
            m_history.pop_front();
    }

    DealState State() const
    {
        return {DealtCards(), dialog.m_locked, dialog.m_layoutMode, MessageBoxes().size()};
    }

    winlayer::Window& Main() { return *dialog.GetSafeHwnd(); }
    winlayer::Window* Focused() { return Main().AsDialog()->Focus(); }
    bool IsCalculate(const winlayer::Window* window) { return window && window->Id() == IDC_CALCULATE; }

    int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(m_random); }

    // A place in the window: the centre of one of its controls, or any point.
    struct Place {
        int x, y;
        std::string name;
    };
    Place AnyPlace()
    {
        const winlayer::Window& main = Main();
        if (Chance(0.6)) {
            const auto& children = main.Children();
            const winlayer::Window& control = *children[Uniform(0, int(children.size()) - 1)];
            winlayer::PixelRect rect = control.RectInTopLevel();
            return {rect.left + rect.Width() / 2, rect.top + rect.Height() / 2,
                    "control " + std::to_string(control.Id())};
        }
        winlayer::PixelRect client = main.ClientRect();
        int x = Uniform(0, std::max(0, client.Width() - 1));
        int y = Uniform(0, std::max(0, client.Height() - 1));
        return {x, y, std::string("(") + std::to_string(x) + ", " + std::to_string(y) + ")"};
    }

    bool HitsCalculate(const Place& place) { return IsCalculate(winlayer::Input::HitTest(Main(), place.x, place.y)); }

    Event ClickOn(int id, const std::string& what)
    {
        winlayer::Window* control = Main().ChildById(id);
        winlayer::PixelRect rect = control->RectInTopLevel();
        Place centre{rect.left + rect.Width() / 2, rect.top + rect.Height() / 2, what};
        return ClickAt(centre);
    }

    Event ClickAt(const Place& place)
    {
        return {"click " + place.name, {[this, place] { backend.ClickAt(place.x, place.y); }}, HitsCalculate(place)};
    }

    Event Key(UINT key, bool shift, const std::string& name)
    {
        return {name, {[this, key, shift] { backend.PressKey(key, shift); }}, key == VK_SPACE && IsCalculate(Focused())};
    }

    Event SystemCommand(UINT command)
    {
        char name[32];
        std::snprintf(name, sizeof name, "system command 0x%X", command);
        return {name, {[this, command] { backend.SendSystemCommand(command); }}};
    }

    Event AnyEvent()
    {
        int roll = Uniform(0, 999);
        if ((roll -= 330) < 0) {
            int card = Uniform(1, 52);
            return ClickOn(corvex::CardButtonId(card), "card " + std::to_string(card));
        }
        if ((roll -= 70) < 0)
            return ClickOn(IDC_UNDO, "Undo");
        if ((roll -= 20) < 0)
            return ClickOn(IDC_NEW, "New");
        if ((roll -= 60) < 0)
            return ClickOn(IDC_CALCULATE, "Calculate");
        if ((roll -= 120) < 0)
            return ClickAt(AnyPlace());
        if ((roll -= 50) < 0) {
            Place press = AnyPlace(), release = AnyPlace();
            return {"press " + press.name + ", release " + release.name,
                    {[this, press] { winlayer::Input::MouseDown(Main(), press.x, press.y); },
                     [this, release] { winlayer::Input::MouseUp(Main(), release.x, release.y); }},
                    HitsCalculate(press)};
        }
        if ((roll -= 30) < 0) {
            Place place = AnyPlace();
            const UINT keys[] = {VK_SPACE, VK_TAB, VK_RETURN};
            UINT key = keys[Uniform(0, 2)];
            return {"press " + place.name + ", key " + std::to_string(key) + ", release",
                    {[this, place] { winlayer::Input::MouseDown(Main(), place.x, place.y); },
                     [this, key] { backend.PressKey(key); },
                     [this, place] { winlayer::Input::MouseUp(Main(), place.x, place.y); }},
                    HitsCalculate(place) || (key == VK_SPACE && IsCalculate(Focused()))};
        }
        if ((roll -= 90) < 0) {
            bool shift = Chance(0.4);
            return Key(VK_TAB, shift, shift ? "Shift+Tab" : "Tab");
        }
        if ((roll -= 120) < 0)
            return Key(VK_SPACE, false, "Space");
        if ((roll -= 17) < 0)
            return Key(VK_RETURN, false, "Enter");
        if ((roll -= 5) < 0)
            return Key(VK_F1, false, "F1");
        // Esc and close end the window and the program starts again, which costs; seldom then.
        if ((roll -= 1) < 0)
            return Key(VK_ESCAPE, false, "Esc");
        const struct {
            int weight;
            UINT command;
        } commands[] = {{20, 0xF030}, {10, 0xF032}, {6, 0xF031}, {6, 0xF033}, {20, SC_MINIMIZE},
                        {41, SC_RESTORE}, {6, SC_MOVE}, {1, SC_CLOSE}};
        int pick = Uniform(0, 109);
        for (const auto& c : commands) {
            if ((pick -= c.weight) < 0)
                return SystemCommand(c.command);
        }
        return SystemCommand(SC_RESTORE);
    }

    // An event at random; while counts are not due, none that would count.
    Event Draw(const DealState& state)
    {
        int players = int(state.dealt.size()) / 2;
        bool countable = !state.locked && state.dealt.size() % 2 == 0 && players >= 2;
        bool due = m_counts < kCountsPerSeed && m_events >= m_counts * (kEventsPerSeed / kCountsPerSeed);
        bool countAllowed = due && (players >= 8 || Chance(0.02));
        for (;;) {
            Event event = AnyEvent();
            if (!countable || countAllowed || !event.mayClickCalculate)
                return event;
        }
    }

    // The first thing wrong after an event, or nothing.
    std::string Broken(const DealState& before)
    {
        std::ostringstream problem;
        const DealState after = State();
        const int nextSlot = dialog.m_nextSlot;
        if (nextSlot < 1 || nextSlot > 21)
            return "the slot counter stands at " + std::to_string(nextSlot);
        std::set<int> distinct(after.dealt.begin(), after.dealt.end());
        if (distinct.size() != after.dealt.size())
            return "a card is dealt twice";
        for (int slot = 0; slot < 20; ++slot) {
            int card = slot < nextSlot - 1 ? dialog.m_dealtCardNumbers[slot] : 0;
            if (dialog.m_dealtCardNumbers[slot] != card || (slot < nextSlot - 1 && (card < 1 || card > 52)))
                return "slot " + std::to_string(slot) + " holds card number " +
                       std::to_string(dialog.m_dealtCardNumbers[slot]);
            if (card) {
                const oracle::Card& expected = CardsByNumber()[card];
                const CCard& held = dialog.m_slotCards[slot];
                if (held.GetRank() != expected.rank || held.GetSuit() != expected.suit)
                    return "slot " + std::to_string(slot) + " holds another card than card " + std::to_string(card);
            }
            int picture = SeatPicture(after.layout, card);
            if (Pictures(dialog.m_seatButtons[slot]) != std::vector<int>{picture, picture, picture, picture})
                return "seat slot " + std::to_string(slot) + " does not show picture " + std::to_string(picture);
            if (Control(corvex::kSeatButtonIds[slot]).IsEnabled())
                return "seat slot " + std::to_string(slot) + " is enabled";
        }
        for (int card = 1; card <= 52; ++card) {
            const winlayer::Window& button = Control(corvex::CardButtonId(card));
            if (button.IsEnabled() == (distinct.count(card) > 0) || !button.IsVisible())
                return "card " + std::to_string(card) + (distinct.count(card) ? " is dealt and" : " is not dealt but") +
                       (button.IsEnabled() ? " enabled" : " disabled");
        }
        if (Control(IDC_UNDO).IsEnabled() == after.locked || Control(IDC_CALCULATE).IsEnabled() == after.locked)
            return "Undo or Calculate is enabled while the deal is locked, or disabled while it is open";
        int players = after.locked ? (nextSlot - 1) / 2 : 0;
        if (after.locked && (nextSlot % 2 == 0 || players < 2))
            return "a deal is locked with the slot counter at " + std::to_string(nextSlot);
        for (int player = 1; player <= 10; ++player) {
            if (LabelShown(player) != (player <= players))
                return "the label of player " + std::to_string(player) + (LabelShown(player) ? " shows" : " is hidden");
        }
        if (Control(IDC_MODE).IsVisible())
            return "the Mode button shows";
        if (winlayer::Window* focus = Focused(); focus && !focus->IsLive())
            return "the focus is on disabled or hidden control " + std::to_string(focus->Id());
        if (std::string change = BadChange(before, after); !change.empty())
            return change;
        if (after.locked && !before.locked) {
            ++m_counts;
            m_countedPlayers.push_back(players);
            return WrongFigures(after.dealt);
        }
        return "";
    }

    // How the deal may change in one event: one card more, the last card
    // taken back, a new deal (also by a switch of layout), a count, or nothing.
    std::string BadChange(const DealState& before, const DealState& after)
    {
        const auto& was = before.dealt;
        const auto& now = after.dealt;
        bool same = now == was;
        bool newDeal = now.empty() && !after.locked;
        bool dealtOne = !before.locked && now.size() == was.size() + 1 && std::equal(was.begin(), was.end(), now.begin());
        bool tookOneBack = !before.locked && now.size() + 1 == was.size() && std::equal(now.begin(), now.end(), was.begin());
        if (!(same || newDeal || dealtOne || tookOneBack))
            return "the deal changed in a way no event makes";
        if (after.layout != before.layout && !newDeal)
            return "the layout changed without a new deal";
        if (before.locked && after.locked && !same)
            return "a locked deal changed";
        if (after.messageBoxes != before.messageBoxes) {
            if (after.messageBoxes != before.messageBoxes + 1)
                return "more than one message box for one event";
            if (!same || after.locked)
                return "a message box came with a change of the deal";
            std::size_t cards = was.size();
            std::string expected = cards == 0 ? "Please select cards first."
                                   : cards == 2 ? "Single player always wins! :)"
                                   : cards % 2 ? "One more card,please!" : "";
            if (MessageBoxes().back().text != expected)
                return "message \"" + MessageBoxes().back().text + "\" for " + std::to_string(cards) + " cards";
        }
        if (after.locked && !before.locked && !same)
            return "a count changed the deal";
        return "";
    }

    // The labels of a count against a count of every board of its deal.
    std::string WrongFigures(const std::vector<int>& dealt)
    {
        std::vector<oracle::Card> hands;
        for (int card : dealt)
            hands.push_back(CardsByNumber()[card]);
        const int players = int(hands.size()) / 2;
        const CHandRankTable& table = dialog.m_handRankTable;
        oracle::BoardCount count =
            oracle::CountBoards(hands, [&](const std::array<oracle::Card, 7>& cards) { return TableValue(table, cards); });
        const long long boards = BoardsLeft(players);
        long long wins = 0;
        for (const oracle::Tally& tally : count.players)
            wins += tally.wins;
        if (count.boards != boards || wins + count.tiedBoards != boards)
            return "the boards do not add up";
        for (int player = 1; player <= players; ++player) {
            const oracle::Tally& tally = count.players[player - 1];
            std::string expected =
                ResultText(double(tally.wins) / double(boards) * 100, double(tally.ties) / double(boards) * 100);
            if (LabelText(player) != expected)
                return "player " + std::to_string(player) + " shows \"" + LabelText(player) + "\", not \"" + expected +
                       "\"";
        }
        return "";
    }

    std::mt19937 m_random;
    int m_events = 0;
    int m_counts = 0;
    int m_restarts = 0;
    bool m_stopped = false;
    std::vector<int> m_countedPlayers;
    std::deque<std::string> m_history;
};

TEST_P(SoakTest, RandomUseNeverDealsACardTwiceLosesTheDealOrShowsFiguresThatDoNotAddUp)
{
    RunSoak();
}

// Eight seeds of 12,500 events: 100,000 events in tests that can run side by side.
INSTANTIATE_TEST_SUITE_P(Seeds, SoakTest, ::testing::Range(1u, 9u),
                         [](const ::testing::TestParamInfo<unsigned>& info) {
                             return "Seed" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace mainwindow
