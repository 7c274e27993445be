#pragma once
// Which controls of the main window belong to which seat. The template's ids
// do not follow the seats, so these tables are the one place that pairs them.

#include <array>

#include "resource.h"

namespace corvex {

// By seat slot index: seat k holds indexes 2k - 2 (its first card) and 2k - 1.
inline constexpr std::array<int, 20> kSeatButtonIds = {
    IDC_SEAT1_CARD1, IDC_SEAT1_CARD2, IDC_SEAT2_CARD1,  IDC_SEAT2_CARD2,  IDC_SEAT3_CARD1,
    IDC_SEAT3_CARD2, IDC_SEAT4_CARD1, IDC_SEAT4_CARD2,  IDC_SEAT5_CARD1,  IDC_SEAT5_CARD2,
    IDC_SEAT6_CARD1, IDC_SEAT6_CARD2, IDC_SEAT7_CARD1,  IDC_SEAT7_CARD2,  IDC_SEAT8_CARD1,
    IDC_SEAT8_CARD2, IDC_SEAT9_CARD1, IDC_SEAT9_CARD2,  IDC_SEAT10_CARD1, IDC_SEAT10_CARD2,
};

// By player - 1: the label beside seat p shows player p's result.
inline constexpr std::array<int, 10> kResultLabelIds = {
    IDC_RESULT_PLAYER1, IDC_RESULT_PLAYER2, IDC_RESULT_PLAYER3, IDC_RESULT_PLAYER4, IDC_RESULT_PLAYER5,
    IDC_RESULT_PLAYER6, IDC_RESULT_PLAYER7, IDC_RESULT_PLAYER8, IDC_RESULT_PLAYER9, IDC_RESULT_PLAYER10,
};

}  // namespace corvex
