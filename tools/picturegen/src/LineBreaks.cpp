#include "LineBreaks.h"

#include <glib.h>

#include <set>
#include <vector>

namespace picturegen {
namespace {

constexpr const char* kWordJoiner = "\u2060";
constexpr const char* kNoBreakSpace = "\u00A0";

struct Character {
    std::size_t offset;  // in the markup
    gunichar code;
};

// The characters that the reader sees; tags are skipped, so a joiner can go
// next to a word set in bold.
std::vector<Character> VisibleCharacters(const std::string& markup) {
    std::vector<Character> out;
    for (std::size_t i = 0; i < markup.size();) {
        if (markup[i] == '<') {
            const std::size_t end = markup.find('>', i);
            if (end == std::string::npos) break;  // Pango rejects such markup anyway
            i = end + 1;
            continue;
        }
        const char* at = markup.c_str() + i;
        out.push_back({i, g_utf8_get_char(at)});
        i = static_cast<std::size_t>(g_utf8_next_char(at) - markup.c_str());
    }
    return out;
}

bool IsLetter(gunichar c) { return g_unichar_isalnum(c); }
bool IsHangul(gunichar c) { return c >= 0xAC00 && c <= 0xD7A3; }

}  // namespace

std::string KeepTogether(const std::string& markup, const std::string& language) {
    const bool korean = language == "ko";
    if (!korean && language != "zh-cn" && language != "ja") return markup;
    const std::vector<Character> characters = VisibleCharacters(markup);
    std::set<std::size_t> joins;  // the offsets that a joiner goes before

    // Korean breaks between words only; a break inside one leaves a syllable
    // or a particle apart from the rest of its word.
    if (korean)
        for (std::size_t k = 1; k < characters.size(); ++k) {
            const gunichar before = characters[k - 1].code, here = characters[k].code;
            if (IsLetter(before) && IsLetter(here) && (IsHangul(before) || IsHangul(here)))
                joins.insert(characters[k].offset);
        }

    // A paragraph's last letter never goes down alone or with only its stop.
    std::size_t lastLetter = 0;
    auto keepLastLetter = [&] {
        if (lastLetter > 0 && !g_unichar_isspace(characters[lastLetter - 1].code))
            joins.insert(characters[lastLetter].offset);
        lastLetter = 0;
    };
    for (std::size_t k = 0; k < characters.size(); ++k) {
        if (characters[k].code == '\n') keepLastLetter();
        else if (IsLetter(characters[k].code)) lastLetter = k;
    }
    keepLastLetter();

    std::string out;
    std::size_t copied = 0;
    for (std::size_t offset : joins) {
        out.append(markup, copied, offset - copied);
        out += kWordJoiner;
        copied = offset;
    }
    out.append(markup, copied, std::string::npos);
    return out;
}

std::string KeepLastWordsTogether(const std::string& markup) {
    const std::vector<Character> characters = VisibleCharacters(markup);
    std::vector<std::size_t> lastSpaces;  // of each paragraph, in the markup
    std::size_t lastSpace = std::string::npos;
    for (const Character& c : characters) {
        if (c.code == '\n') {
            lastSpaces.push_back(lastSpace);
            lastSpace = std::string::npos;
        } else if (c.code == ' ') {
            lastSpace = c.offset;
        }
    }
    lastSpaces.push_back(lastSpace);

    std::string out = markup;
    for (auto at = lastSpaces.rbegin(); at != lastSpaces.rend(); ++at)
        if (*at != std::string::npos) out.replace(*at, 1, kNoBreakSpace);
    return out;
}

}  // namespace picturegen
