#pragma once
// The fast walk over the boards of one deal. The undealt cards stand in a
// list; a board's key and suit masks (evaluation/HandKey.h) are summed level
// by level, so the first four board cards are added once for every last card
// and every player, and each player's hand costs one addition and one lookup
// (evaluation/HandStrength.h).

#include <cstdint>
#include <vector>

#include "equity/Deck.h"
#include "equity/MaxPlayers.h"
#include "equity/WinsAndTies.h"

class BoardWalk {
public:
    // The boards whose two lowest cards are entries `first` < `second` of the
    // list of undealt cards: the share of the walk that one thread takes.
    struct Group {
        int first;
        int second;
    };

    // The dealt cards as EnumerateBoards takes them.
    BoardWalk(const CCard* dealt, int dealtCount);

    // Every group once, the largest first, so that threads taking them in
    // turn finish close together.
    std::vector<Group> Groups() const;

    // Adds the outcome of every board of `group` to `tallies`.
    void Walk(Group group, WinsAndTies& tallies) const;

private:
    // Out of line, so that each walk is compiled as one piece whatever the
    // link does: inlined into its caller at link time it came out slower.
    template <int Players>
    [[gnu::noinline]] void WalkFor(Group group, WinsAndTies& tallies) const;

    int m_players;
    int m_cardsLeft;  // undealt cards, in deck order
    std::uint64_t m_cardKeys[kDeckSize] = {};
    std::uint64_t m_cardMasks[kDeckSize] = {};
    // Each player's two cards, the key started from the empty hand's.
    std::uint64_t m_playerKeys[kMaxPlayers] = {};
    std::uint64_t m_playerMasks[kMaxPlayers] = {};
};
