#pragma once
// One table for all tests of a binary: it is large and never changes.

#include "evaluation/HandRankTable.h"

inline const CHandRankTable& SharedTable()
{
    static const CHandRankTable table;
    return table;
}

// The hand value (category; f0, f1, f2, f3, f4) as the engine encodes it.
inline double Value(int category, int f0, int f1, int f2, int f3, int f4)
{
    return ((((category * 15.0 + f0) * 15 + f1) * 15 + f2) * 15 + f3) * 15 + f4;
}
