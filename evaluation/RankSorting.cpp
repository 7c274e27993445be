#include "evaluation/RankSorting.h"

namespace {

// True when the five entries from `first` on descend one rank at a time.
bool IsRunOfFive(const int* first)
{
    for (int i = 0; i < 4; ++i) {
        if (first[i] - first[i + 1] != 1) {
            return false;
        }
    }
    return true;
}

constexpr int kAce = 14;
constexpr int kEmpty = -1;

}  // namespace

int FindStraight(int* list)
{
    // Windows may run into the -1 entries; a rank minus -1 is never 1, so such
    // a window never matches.
    for (int start = 0; start < 3; ++start) {
        if (IsRunOfFive(list + start)) {
            return start + 1;
        }
    }
    if (list[0] != kAce) {
        return 0;
    }
    int firstEmpty = 0;
    while (list[firstEmpty] != kEmpty) {
        ++firstEmpty;
    }
    list[firstEmpty] = 1;  // the ace counted low, behind the two
    return IsRunOfFive(list + firstEmpty - 4) ? firstEmpty - 3 : 0;
}
