#pragma once
// The table of every multiset of seven ranks that seven cards of one deck can
// show (no rank more than four times), with the value of its best hand when
// suits are ignored, and the seven-card evaluator that reads it.
//
// Entries stand in strictly descending order of rank key, so a key is found by
// binary search. Both arrays live inside the object (about 770 KB): the table
// allocates nothing, and is complete when its constructor returns.

class CHandRankTable {
public:
    static constexpr int kEntryCount = 49205;

    CHandRankTable();
    virtual ~CHandRankTable();

    CHandRankTable(const CHandRankTable&) = delete;
    CHandRankTable& operator=(const CHandRankTable&) = delete;

    // The hand value stored with a rank key, or 0.0 for a key not in the table.
    double LookupHandValue(double rankKey) const;

    // The value of the best five of seven cards. `ranks` holds the seven ranks
    // (2..14), `suitTally` the matching suit tally (evaluation/SuitTally.h).
    // Neither is changed.
    double EvaluateHand(const int* ranks, const int* suitTally) const;

    // Read access to entry `index`, for checking the table's content.
    double RankKeyAt(int index) const { return m_rankKeys[index]; }
    double HandValueAt(int index) const { return m_handValues[index]; }

private:
    double EvaluateFlush(const int* ranks, const int* suitTally) const;

    double m_rankKeys[kEntryCount];
    double m_handValues[kEntryCount];
};
