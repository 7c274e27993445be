#pragma once
// The tokens of a resource script after lexing.

#include <cstdint>
#include <string>

#include "ScriptError.h"

namespace rescomp {

enum class TokenKind {
    Identifier,
    Number,
    String,       // text holds the decoded value
    Punctuation,  // , | ( ) { } + - * / % ~ & ^ << >> #
    End,
};

struct Token {
    TokenKind kind = TokenKind::End;
    std::string text;
    std::int64_t number = 0;  // the value of a Number
    SourceLocation where;
    bool startsLine = false;  // first token of its logical line
    bool spaceBefore = false; // blanks or a comment stand before it
    int logicalLine = 0;      // lines joined by a trailing backslash share one

    bool Is(TokenKind k, std::string_view t) const { return kind == k && text == t; }
    bool IsPunctuation(std::string_view t) const { return Is(TokenKind::Punctuation, t); }
};

}  // namespace rescomp
