/*
 * Counts, for one deal, each player's outright wins and ties over every five-card board drawn from
 * the undealt cards. The constructor lists the undealt cards' keys and suit masks in deck order
 * and sums each player's two cards. Groups splits the boards by their two lowest list entries.
 * Walk hands a group to WalkFor compiled for the exact player count, which scores each board and
 * adds the group's counts into `tallies` once.
 */
#include "equity/BoardWalk.h"

#include <algorithm>

#include "evaluation/HandKey.h"
#include "evaluation/HandStrength.h"

namespace {

constexpr int kBoardCards = 5;

// One win for the player who alone holds the highest strength, else one tie
// for each player who holds it.
template <int Players>
inline void ScoreBoard(const int (&strengths)[Players], std::uint32_t (&wins)[Players],
                       std::uint32_t (&ties)[Players])
{
    // holders counts the players at the best strength. Strengths {7, 9, 9} give best 9 and holders
    // 2, so players 1 and 2 each get a tie and no one a win.
    int best = strengths[0];
    for (int p = 1; p < Players; ++p) {
        best = std::max(best, strengths[p]);
    }
    int holders = 0;
    for (int p = 0; p < Players; ++p) {
        holders += strengths[p] == best;
    }
    std::uint32_t* outcome = holders == 1 ? wins : ties;
    for (int p = 0; p < Players; ++p) {
        outcome[p] += strengths[p] == best;
    }
}

}  // namespace

BoardWalk::BoardWalk(const CCard* dealt, int dealtCount) : m_players(dealtCount / 2), m_cardsLeft(0)
{
    CCard deck[kDeckSize];
    BuildDeck(deck);
    for (const CCard& card : deck) {
        // Undealt cards keep deck order, so each board is visited once, as rising list entries.
        if (!IsCardDealt(dealt, card, dealtCount)) {
            m_cardKeys[m_cardsLeft] = hand_key::CardKey(card.GetRank(), card.GetSuit());
            m_cardMasks[m_cardsLeft] = hand_key::CardSuitMask(card.GetRank(), card.GetSuit());
            ++m_cardsLeft;
        }
    }
    for (int player = 0; player < m_players; ++player) {
        const CCard& first = dealt[2 * player];
        const CCard& second = dealt[2 * player + 1];
        // The empty hand's key enters here once, so each seven-card sum in WalkFor holds it
        // exactly once.
        m_playerKeys[player] = hand_key::kEmptyHandKey + hand_key::CardKey(first.GetRank(), first.GetSuit()) +
                               hand_key::CardKey(second.GetRank(), second.GetSuit());
        m_playerMasks[player] = hand_key::CardSuitMask(first.GetRank(), first.GetSuit()) |
                                hand_key::CardSuitMask(second.GetRank(), second.GetSuit());
    }
}

std::vector<BoardWalk::Group> BoardWalk::Groups() const
{
    // A group holds every choice of three cards above its second card, so the
    // lower the second card, the larger the group.
    std::vector<Group> groups;
    // second stops at m_cardsLeft - 4 so that three entries remain above it. With 48 cards left
    // (two players), second runs 1 to 44, and group (0, 1) holds C(46,3) = 15180 boards.
    for (int second = 1; second <= m_cardsLeft - (kBoardCards - 1); ++second) {
        for (int first = 0; first < second; ++first) {
            groups.push_back({first, second});
        }
    }
    return groups;
}

void BoardWalk::Walk(Group group, WinsAndTies& tallies) const
{
    // A player count outside 2 to 10 matches no case, so nothing is added.
    switch (m_players) {
    case 2: return WalkFor<2>(group, tallies);
    case 3: return WalkFor<3>(group, tallies);
    case 4: return WalkFor<4>(group, tallies);
    case 5: return WalkFor<5>(group, tallies);
    case 6: return WalkFor<6>(group, tallies);
    case 7: return WalkFor<7>(group, tallies);
    case 8: return WalkFor<8>(group, tallies);
    case 9: return WalkFor<9>(group, tallies);
    case 10: return WalkFor<10>(group, tallies);
    }
}

// The levels keep sums, never undo them: `boardKey3` holds the group's two
// cards and the third, `handKeys[p]` adds the fourth and player p's cards,
// and only the fifth card is added per board and player.
template <int Players>
void BoardWalk::WalkFor(Group group, WinsAndTies& tallies) const
{
    // The group's counts build up here and reach `tallies` only at the end.
    std::uint32_t wins[Players] = {};
    std::uint32_t ties[Players] = {};
    const std::uint64_t* keys = m_cardKeys;
    const std::uint64_t* masks = m_cardMasks;
    const int end = m_cardsLeft;

    const std::uint64_t boardKey2 = keys[group.first] + keys[group.second];
    const std::uint64_t boardMasks2 = masks[group.first] | masks[group.second];
    // third stops two short of end so that fourth and fifth still fit above it.
    for (int third = group.second + 1; third < end - 2; ++third) {
        const std::uint64_t boardKey3 = boardKey2 + keys[third];
        const std::uint64_t boardMasks3 = boardMasks2 | masks[third];
        for (int fourth = third + 1; fourth < end - 1; ++fourth) {
            std::uint64_t handKeys[Players];
            std::uint64_t handMasks[Players];
            for (int p = 0; p < Players; ++p) {
                handKeys[p] = boardKey3 + keys[fourth] + m_playerKeys[p];
                handMasks[p] = boardMasks3 | masks[fourth] | m_playerMasks[p];
            }
            for (int fifth = fourth + 1; fifth < end; ++fifth) {
                int strengths[Players];
                for (int p = 0; p < Players; ++p) {
                    // Keys add and suit masks combine by OR, so one addition and one OR complete
                    // each player's seven cards.
                    strengths[p] = hand_strength::Strength(handKeys[p] + keys[fifth], handMasks[p] | masks[fifth]);
                }
                ScoreBoard(strengths, wins, ties);
            }
        }
    }
    for (int p = 0; p < Players; ++p) {
        tallies.wins[p] += wins[p];
        tallies.ties[p] += ties[p];
    }
}
