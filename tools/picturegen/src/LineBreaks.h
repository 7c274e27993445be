#pragma once
// Where the line breaker may not break, marked in the text itself: word
// joiners in the Far Eastern scripts, a no-break space between words.

#include <string>

namespace picturegen {

// The markup (paragraphs separated by '\n') with word joiners where a break
// would leave a character standing alone: before the last letter of every
// Chinese, Japanese or Korean paragraph, and inside every Korean word.
// Other languages come back unchanged.
std::string KeepTogether(const std::string& markup, const std::string& language);

// The markup with a no-break space between the last two words of every
// paragraph, so that no justified paragraph ends on a word alone.
std::string KeepLastWordsTogether(const std::string& markup);

}  // namespace picturegen
