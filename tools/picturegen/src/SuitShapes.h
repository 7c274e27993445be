#pragma once
// The four suit signs as Cairo paths, and the colours of the cards.

#include <cairo.h>

#include "Raster.h"

namespace picturegen {

enum Suit { kSpades = 0, kDiamonds = 1, kClubs = 2, kHearts = 3 };

inline constexpr Rgb kCardWhite{255, 255, 255};
inline constexpr Rgb kCardBlack{0, 0, 0};
inline constexpr Rgb kCardRed{200, 16, 32};

bool IsRed(int suit);
Rgb SuitColour(int suit);

// Fills the suit sign centred at (cx, cy), `height` pixels tall, with the
// current source; upside down when `flipped`.
void FillSuit(cairo_t* cr, int suit, double cx, double cy, double height, bool flipped = false);

// The letters of a rank as printed on a card: "2".."10", "J", "Q", "K", "A".
const char* RankText(int rank);

// Card number (1..52) to rank (2..14) and suit column (0..3).
int RankOfCard(int cardNumber);
int SuitOfCard(int cardNumber);

}  // namespace picturegen
