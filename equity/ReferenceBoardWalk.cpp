#include "equity/ReferenceBoardWalk.h"

#include "equity/Deck.h"
#include "evaluation/SuitTally.h"

namespace {

constexpr int kBoardCards = 5;
// While a board is scored, the players' hand values sit in entries 0..9 of the
// board tallies and the list of players holding the best value grows downward
// from entry 19: the k-th holder in entry 20 - k. At most ten players keep the
// two apart.
constexpr int kFirstHolderEntry = kBoardTallyCount - 1;

class BoardWalk {
public:
    BoardWalk(const CHandRankTable& table, const CCard* dealt, int dealtCount, double* boardTallies)
        : m_table(table), m_dealt(dealt), m_dealtCount(dealtCount), m_players(dealtCount / 2),
          m_boardTallies(boardTallies)
    {
        BuildDeck(m_deck);
        for (int entry = 0; entry < 7; ++entry) {
            m_suitTally[suit_tally::kCardSuits + entry] = -1;
        }
    }

    void Run()
    {
        WalkLevel<1>(0);
        for (int player = 0; player < kMaxPlayers; ++player) {
            m_boardTallies[2 * player] = m_wins[player];
            m_boardTallies[2 * player + 1] = m_ties[player];
        }
    }

private:
    // Level k places the k-th board card. Its positions run upward from one
    // above the previous level's card, leaving room for the levels below:
    // every set of five positions is met once, in increasing order.
    template <int Level>
    void WalkLevel(int firstPosition)
    {
        constexpr int kEndPosition = kDeckSize - kBoardCards + Level;
        for (int position = firstPosition; position < kEndPosition; ++position) {
            if (IsCardDealt(m_dealt, m_deck[position], m_dealtCount)) {
                continue;
            }
            const CCard& card = m_deck[position];
            const int savedHighest = m_suitTally[suit_tally::kHighestSuitCount];
            Place(Level - 1, card);
            if constexpr (Level < kBoardCards) {
                WalkLevel<Level + 1>(position + 1);
            } else {
                ScoreBoard();
            }
            TakeBack(card.GetSuit(), savedHighest);
        }
    }

    void Place(int entry, const CCard& card)
    {
        m_ranks[entry] = card.GetRank();
        CountSuit(entry, card.GetSuit());
    }

    void CountSuit(int entry, int suit)
    {
        m_suitTally[suit_tally::kCardSuits + entry] = suit;
        const int count = ++m_suitTally[suit_tally::kSuitCounts + suit];
        if (count > m_suitTally[suit_tally::kHighestSuitCount]) {
            m_suitTally[suit_tally::kHighestSuitCount] = count;
        }
    }

    // The highest count is restored from the copy saved before placing, never
    // recounted; the card's entries stay until the next card overwrites them.
    void TakeBack(int suit, int savedHighest)
    {
        --m_suitTally[suit_tally::kSuitCounts + suit];
        m_suitTally[suit_tally::kHighestSuitCount] = savedHighest;
    }

    void ScoreBoard()
    {
        double best = 0.0;  // below every hand value
        int holders = 0;
        for (int player = 0; player < m_players; ++player) {
            m_boardTallies[player] = EvaluatePlayer(player);
            const double value = m_boardTallies[player];
            if (value > best) {
                best = value;
                holders = 1;
                m_boardTallies[kFirstHolderEntry] = player;
            } else if (value == best) {
                m_boardTallies[kFirstHolderEntry - holders] = player;
                ++holders;
            }
        }
        if (holders == 1) {
            ++m_wins[static_cast<int>(m_boardTallies[kFirstHolderEntry])];
        } else {
            for (int k = 0; k < holders; ++k) {
                ++m_ties[static_cast<int>(m_boardTallies[kFirstHolderEntry - k])];
            }
        }
    }

    // Places the player's two cards behind the board, evaluates, takes them back.
    double EvaluatePlayer(int player)
    {
        const CCard& first = m_dealt[2 * player];
        const CCard& second = m_dealt[2 * player + 1];
        const int savedHighest = m_suitTally[suit_tally::kHighestSuitCount];
        m_ranks[5] = first.GetRank();
        m_ranks[6] = second.GetRank();
        CountSuit(5, first.GetSuit());
        CountSuit(6, second.GetSuit());
        const double value = m_table.EvaluateHand(m_ranks, m_suitTally);
        --m_suitTally[suit_tally::kSuitCounts + second.GetSuit()];
        --m_suitTally[suit_tally::kSuitCounts + first.GetSuit()];
        m_suitTally[suit_tally::kHighestSuitCount] = savedHighest;
        return value;
    }

    const CHandRankTable& m_table;
    const CCard* m_dealt;
    int m_dealtCount;
    int m_players;
    double* m_boardTallies;

    CCard m_deck[kDeckSize];
    int m_ranks[7] = {};
    int m_suitTally[suit_tally::kSize] = {};
    int m_wins[kMaxPlayers] = {};
    int m_ties[kMaxPlayers] = {};
};

}  // namespace

void EnumerateBoardsReference(const CHandRankTable& table, const CCard* dealt, int dealtCount,
                              double* boardTallies)
{
    BoardWalk walk(table, dealt, dealtCount, boardTallies);
    walk.Run();
}
