#pragma once
// The most players a deal seats: ten, two cards each. Every count keeps
// its figures in arrays of this size, the seats without a player at 0.

inline constexpr int kMaxPlayers = 10;
