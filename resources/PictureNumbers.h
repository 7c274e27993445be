#pragma once
// The numbers of the program's picture resources. The card faces are looked up
// by card number (1..52: suit column times 13, plus 1 for the ace and 2..13 for
// two to king); entry 0 of each card table belongs to no card. The pictures
// that the dialog templates name (the backgrounds, the English help page) keep
// their IDB_ numbers in resource.h, which the resource script reads too.
//
// Faces whose number is free got one from three blocks of our own:
// table faces 600 + card number, compact faces 700 + card number and white
// panel faces 800 + card number. The blocks sit clear of every other picture
// number and below the control ids (1000 and up).

#include <array>

#include "resource.h"

namespace corvex::pictures {

inline constexpr int kIcon = 128;

inline constexpr int kCardBackLarge = 187;
inline constexpr int kCardBackSmall = 237;

inline constexpr int kCalculateLargeUp = 449;
inline constexpr int kCalculateLargeDown = 448;
inline constexpr int kCalculateSmallUp = 440;
inline constexpr int kCalculateSmallDown = 439;
inline constexpr int kCalculatingIdle = 436;
inline constexpr int kCalculatingBusy = 471;

// Command buttons: up picture, pressed picture.
inline constexpr int kNewUp = 452, kNewDown = 453;
inline constexpr int kUndoUp = 454, kUndoDown = 455;
inline constexpr int kModeUp = 456, kModeDown = 457;
inline constexpr int kHomeUp = 458, kHomeDown = 459;
inline constexpr int kHelpUp = 472, kHelpDown = 473;

inline constexpr int kOkUp = 537, kOkDown = 536;

inline constexpr int kCardCount = 52;
using CardTable = std::array<int, kCardCount + 1>;

// 50 x 68, the table layout's seats.
inline constexpr CardTable kTableFaces = {
    0,
    423, 378, 392, 393, 382, 407, 408, 409, 394, 374, 424, 410, 425,  // spades
    415, 380, 616, 617, 618, 619, 620, 621, 622, 623, 624, 625, 626,  // diamonds
    411, 379, 629, 630, 631, 632, 633, 634, 635, 636, 637, 638, 639,  // clubs
    419, 381, 642, 643, 644, 645, 646, 647, 648, 649, 650, 651, 652,  // hearts
};

// 29 x 37, the compact layout's seats.
inline constexpr CardTable kCompactFaces = {
    0,
    192, 230, 231, 232, 233, 234, 235, 224, 220, 200, 204, 207, 211,  // spades
    190, 215, 716, 717, 718, 719, 720, 721, 722, 723, 724, 725, 726,  // diamonds
    189, 188, 729, 730, 731, 732, 733, 734, 735, 736, 737, 738, 739,  // clubs
    191, 213, 742, 743, 744, 745, 746, 747, 748, 749, 750, 751, 752,  // hearts
};

// 21 x 23, the card panel: white while the card can be dealt.
inline constexpr CardTable kPanelWhiteFaces = {
    0,
    367, 329, 330, 331, 362, 363, 364, 365, 366, 328, 368, 357, 369,  // spades
    324, 372, 816, 817, 818, 819, 820, 821, 822, 823, 824, 825, 826,  // diamonds
    304, 306, 829, 830, 831, 832, 833, 834, 835, 836, 837, 838, 839,  // clubs
    345, 373, 842, 843, 844, 845, 846, 847, 848, 849, 850, 851, 852,  // hearts
};

// 21 x 23, the card panel: grey while held down or dealt.
inline constexpr CardTable kPanelGreyFaces = {
    0,
    298, 290, 291, 292, 293, 294, 295, 296, 297, 349, 371, 282, 370,  // spades
    277, 269, 270, 271, 272, 273, 274, 275, 276, 351, 278, 280, 279,  // diamonds
    253, 255, 256, 257, 258, 260, 262, 263, 264, 350, 266, 268, 267,  // clubs
    286, 281, 354, 355, 356, 265, 283, 284, 285, 352, 287, 289, 288,  // hearts
};

// The picture of a card in one of the tables above; 0 for a number outside 1..52.
constexpr int FaceOf(const CardTable& faces, int cardNumber) {
    return cardNumber >= 1 && cardNumber <= kCardCount ? faces[cardNumber] : 0;
}

// The help window's languages, in the order of its flag row.
struct HelpLanguage {
    const char* flagName;  // the country whose flag stands for the language
    int flagUp;
    int flagDown;
    int page;
};

inline constexpr std::array<HelpLanguage, 14> kHelpLanguages = {{
    {"Sweden", 532, 518, 564},
    {"United Kingdom", 523, 509, IDB_HELP_PAGE_ENGLISH},
    {"Finland", 528, 514, 554},
    {"France", 527, 513, 555},
    {"Russia", 531, 517, 562},
    {"Hungary", 567, 568, 570},
    {"Egypt", 529, 515, 565},
    {"Italy", 524, 510, 559},
    {"Germany", 526, 512, 557},
    {"Japan", 522, 508, 560},
    {"Israel", 525, 511, 558},
    {"China", 530, 516, 552},
    {"South Korea", 533, 519, 561},
    {"Spain", 535, 521, 563},
}};

}  // namespace corvex::pictures
