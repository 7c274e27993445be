#pragma once
// Splits the text of one script or header into tokens: comments dropped,
// strings decoded, numbers read with C's rules (so that a header of ids
// means the same to the compiler and to C++).

#include <string>
#include <string_view>
#include <vector>

#include "Token.h"

namespace rescomp {

// The last token is always End. Throws ScriptError on a lexical fault.
std::vector<Token> Tokenize(std::string_view text, const std::string& file);

}  // namespace rescomp
