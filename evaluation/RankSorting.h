#pragma once
// Small in-place routines on lists of card ranks, used by the evaluator.
//
// TakeMaximum and SortRanksDescending are defined here so that the fixed
// counts of the sort unroll into straight-line compare-and-swap code.

// Returns the largest of the first `count` entries, or -1 for a null list or a
// count of 0. As the running maximum passes an entry that exceeds it, the old
// maximum is written into that entry, so the result plus entries 1..count-1
// hold exactly what entries 0..count-1 held. Entry 0 is never written.
inline int TakeMaximum(int* list, int count)
{
    if (list == nullptr || count == 0) {
        return -1;
    }
    int maximum = list[0];
    for (int i = 1; i < count; ++i) {
        const int entry = list[i];
        // Branch-free form of "if greater, swap with the running maximum":
        // an equal entry stays where it is either way.
        list[i] = entry < maximum ? entry : maximum;
        maximum = entry > maximum ? entry : maximum;
    }
    return maximum;
}

// Sorts exactly entries 0..6 from high to low; nothing beyond entry 6 is read
// or written.
inline void SortRanksDescending(int* list)
{
    for (int i = 0; i < 7; ++i) {
        list[i] = TakeMaximum(list + i, 7 - i);
    }
}

// Takes a flush rank list: eight ints holding five to seven different ranks
// from high to low followed by -1 in every empty entry. Returns the 1-based
// position of the top card of the highest straight (1, 2 or 3), or for the
// five-high straight 2, 3 or 4 after writing the ace as 1 into the first empty
// entry, or 0 when there is none. The 1 is written whenever the list starts
// with an ace and holds no higher straight, and stays there even when 0 is
// returned.
int FindStraight(int* list);
