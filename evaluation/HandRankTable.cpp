#include "evaluation/HandRankTable.h"

// The constants are generated at build time from the rule for seven ranks
// (tools/ranktable): construction is a store of ready values and evaluates no
// hand.
CHandRankTable::CHandRankTable()
    : m_rankKeys{
#include "RankKeys.inc"
      },
      m_handValues{
#include "HandValues.inc"
      }
{
}

CHandRankTable::~CHandRankTable() = default;
