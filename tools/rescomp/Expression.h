#pragma once
// Integer expressions of a script: numbers, names, ( ), unary - + ~, and the
// binary operators of C from * down to |, with C's precedence. Names are the
// window layer's constants (defined names are already replaced by their tokens).

#include <cstdint>

#include "TokenStream.h"

namespace rescomp {

std::int64_t ReadExpression(TokenStream& tokens);

// A style: operands joined by |, where "NOT x" clears the bits of x from what
// stands so far. The value starts from the statement's default styles.
std::uint32_t ReadStyle(TokenStream& tokens, std::uint32_t defaults);

}  // namespace rescomp
