/*
 * A read cursor over a lexed token vector, with the lookahead, expect and error helpers the
 * parsers share, plus a case-insensitive keyword test. The stream holds a reference to the vector
 * and an index into it. The vector must end with an End token, because Peek indexes without a
 * bound check and Take never moves past End. Fail throws a ScriptError placed at the token not yet
 * taken.
 */
#pragma once
// A cursor over tokens with the small checks the parsers share.

#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "Token.h"

namespace rescomp {

class TokenStream {
public:
    // Only a reference is kept, so the vector must outlive the stream.
    explicit TokenStream(const std::vector<Token>& tokens) : m_tokens(tokens) {}

    const Token& Peek() const { return m_tokens[m_pos]; }
    // At End the position stays put, so repeated calls keep returning the End token.
    const Token& Take()
    {
        const Token& token = m_tokens[m_pos];
        if (token.kind != TokenKind::End) ++m_pos;
        return token;
    }
    bool AtEnd() const { return Peek().kind == TokenKind::End; }

    bool TakeIfPunctuation(std::string_view text)
    {
        if (!Peek().IsPunctuation(text)) return false;
        Take();
        return true;
    }
    void ExpectPunctuation(std::string_view text)
    {
        if (!TakeIfPunctuation(text)) Fail("expected '" + std::string(text) + "' but found " + Describe(Peek()));
    }
    std::string ExpectString(std::string_view what)
    {
        if (Peek().kind != TokenKind::String)
            Fail("expected " + std::string(what) + " (a quoted string) but found " + Describe(Peek()));
        return Take().text;
    }

    // The error points at the token found instead of the expected one, since that token has not
    // been taken.
    [[noreturn]] void Fail(const std::string& message) const { throw ScriptError(Peek().where, message); }

    static std::string Describe(const Token& token)
    {
        switch (token.kind) {
        case TokenKind::End: return "the end of the file";
        case TokenKind::String: return "a string";
        // Identifiers, numbers and punctuation are quoted by their text, for example "expected ')'
        // but found ','".
        default: return "'" + token.text + "'";
        }
    }

private:
    const std::vector<Token>& m_tokens;
    std::size_t m_pos = 0;
};

// Script keywords are case-insensitive, as in other resource compilers.
inline bool IsKeyword(const Token& token, std::string_view keyword)
{
    // Only the token is upper-cased, so the keyword must be passed in upper case: "dialog" matches
    // "DIALOG", but "Dialog" never matches anything.
    if (token.kind != TokenKind::Identifier || token.text.size() != keyword.size()) return false;
    for (std::size_t i = 0; i < keyword.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(token.text[i])) != keyword[i]) return false;
    return true;
}

}  // namespace rescomp
