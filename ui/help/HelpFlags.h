#pragma once
// The help window's flags, looked up by country in the table of its languages
// (pictures::kHelpLanguages), so that each flag's pictures and page are read
// where they are used under the name the flag shows.

#include <string_view>

#include "resources/PictureNumbers.h"

namespace corvex::help {

// The language whose flag shows `country`. Evaluated while compiling: a
// country missing from the table stops the build.
consteval const pictures::HelpLanguage& Flag(std::string_view country)
{
    for (const pictures::HelpLanguage& language : pictures::kHelpLanguages) {
        if (country == language.flagName)
            return language;
    }
    throw "the help window has no flag of this country";
}

}  // namespace corvex::help
