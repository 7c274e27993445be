/*
 * Turns one file's text into tokens in a single forward pass. Run skips blanks and comments, then
 * stamps each token with its physical line, its logical line (which a backslash-newline does not
 * advance), whether blanks preceded it and whether it opens a line; ReadToken then classifies it.
 * These flags let the preprocessor find directive lines and tell "NAME(" from "NAME (". Lexical
 * faults throw ScriptError at the current physical line, and the returned list ends with an End
 * token that carries the end position.
 */
#include "Lexer.h"

#include <cctype>
#include <cstdint>

#include "Utf8.h"

namespace rescomp {
namespace {

bool IsIdentifierStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsIdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

class Lexer {
public:
    Lexer(std::string_view text, const std::string& file) : m_text(text), m_file(file)
    {
        // Skipping the UTF-8 byte order mark keeps it from being reported as an unexpected byte.
        if (m_text.starts_with("\xEF\xBB\xBF")) m_pos = 3;  // byte order mark
    }

    std::vector<Token> Run()
    {
        std::vector<Token> tokens;
        for (;;) {
            std::size_t before = m_pos;
            SkipBlanks();
            Token token;
            // Any progress made by SkipBlanks counts as a blank here, comments included.
            token.spaceBefore = m_pos != before;
            token.where = {m_file, m_line};
            token.logicalLine = m_logicalLine;
            // Only a real newline sets m_atLineStart, and it is cleared after one token, so only
            // the first token of each logical line is marked.
            token.startsLine = m_atLineStart;
            m_atLineStart = false;
            // The End token takes the location stamped above and never goes through ReadToken.
            if (m_pos >= m_text.size()) {
                tokens.push_back(std::move(token));
                return tokens;
            }
            ReadToken(token);
            tokens.push_back(std::move(token));
        }
    }

private:
    char Peek(std::size_t ahead = 0) const
    {
        // Past the end this returns '\0', which matches no identifier character or quote, so the
        // scans in ReadToken stop at the end of the text.
        return m_pos + ahead < m_text.size() ? m_text[m_pos + ahead] : '\0';
    }

    [[noreturn]] void Fail(const std::string& message) const { throw ScriptError({m_file, m_line}, message); }

    void NewLine(bool continued)
    {
        ++m_line;
        if (!continued) {
            ++m_logicalLine;
            m_atLineStart = true;
        }
    }

    void SkipBlanks()
    {
        while (m_pos < m_text.size()) {
            char c = Peek();
            if (c == '\n') {
                ++m_pos;
                NewLine(false);
            } else if (c == '\\' && (Peek(1) == '\n' || (Peek(1) == '\r' && Peek(2) == '\n'))) {
                m_pos += Peek(1) == '\n' ? 2 : 3;
                NewLine(true);
            } else if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
                ++m_pos;
            } else if (c == '/' && Peek(1) == '/') {
                while (m_pos < m_text.size() && Peek() != '\n') ++m_pos;
            } else if (c == '/' && Peek(1) == '*') {
                // Newlines inside a block comment end logical lines. An unterminated comment is
                // reported at the line where it opened.
                int startLine = m_line;
                m_pos += 2;
                while (!(Peek() == '*' && Peek(1) == '/')) {
                    if (m_pos >= m_text.size()) throw ScriptError({m_file, startLine}, "unterminated comment");
                    if (Peek() == '\n') NewLine(false);
                    ++m_pos;
                }
                m_pos += 2;
            } else {
                return;
            }
        }
    }

    void ReadToken(Token& token)
    {
        char c = Peek();
        if (IsIdentifierStart(c)) {
            std::size_t start = m_pos;
            while (IsIdentifierChar(Peek())) ++m_pos;
            token.kind = TokenKind::Identifier;
            token.text = std::string(m_text.substr(start, m_pos - start));
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            std::size_t start = m_pos;
            while (IsIdentifierChar(Peek())) ++m_pos;
            // Digits are scanned with identifier characters, so "0x1F", "10UL" and "12ab" each
            // become one token, and ParseNumber rejects the malformed ones.
            token.kind = TokenKind::Number;
            token.text = std::string(m_text.substr(start, m_pos - start));
            token.number = ParseNumber(token.text);
        } else if (c == '"') {
            token.kind = TokenKind::String;
            token.text = ReadString();
        } else if ((c == '<' && Peek(1) == '<') || (c == '>' && Peek(1) == '>')) {
            // The two-character shifts are tried first; a lone '<' or '>' is not in the
            // single-character set below and is rejected.
            token.kind = TokenKind::Punctuation;
            token.text = std::string(m_text.substr(m_pos, 2));
            m_pos += 2;
        } else if (std::string_view(",|(){}+-*/%~&^#").find(c) != std::string_view::npos) {
            token.kind = TokenKind::Punctuation;
            token.text = std::string(1, c);
            ++m_pos;
        } else {
            unsigned char byte = static_cast<unsigned char>(c);
            // A printable byte is shown as a character, any other byte by its number.
            if (std::isprint(byte)) Fail(std::string("unexpected character '") + c + "'");
            Fail("unexpected byte " + std::to_string(byte));
        }
    }

    // Decimal, 0x hexadecimal or 0 octal, with optional U and L suffixes.
    std::int64_t ParseNumber(const std::string& text) const
    {
        // Suffix letters are stripped in any mix and count, so "1LLU" reads as 1.
        std::string_view digits = text;
        while (!digits.empty() && std::string_view("uUlL").find(digits.back()) != std::string_view::npos)
            digits.remove_suffix(1);
        int base = 10;
        // "0x" alone has size 2 and falls to the octal branch, where 'x' gives digit 99 and fails;
        // a lone "0" stays decimal.
        if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
            base = 16;
            digits.remove_prefix(2);
        } else if (digits.size() > 1 && digits[0] == '0') {
            base = 8;
            digits.remove_prefix(1);
        }
        if (digits.empty()) Fail("malformed number '" + text + "'");
        std::uint64_t value = 0;
        for (char d : digits) {
            // Letters beyond 'f' map to 99, which no base accepts; 'a'..'f' give 10..15, so "09"
            // fails as octal and "1a" fails as decimal.
            int digit = std::isdigit(static_cast<unsigned char>(d)) ? d - '0'
                        : std::isxdigit(static_cast<unsigned char>(d))
                            ? std::tolower(static_cast<unsigned char>(d)) - 'a' + 10
                            : 99;
            if (digit >= base) Fail("malformed number '" + text + "'");
            value = value * base + digit;
            // Checking after each digit keeps the 64-bit accumulator from overflowing:
            // "4294967295" passes, while "4294967296" fails on its last digit.
            if (value > 0xFFFFFFFFu) Fail("number '" + text + "' does not fit in 32 bits");
        }
        return static_cast<std::int64_t>(value);
    }

    // "" stands for one quote; backslash escapes as in C for \\ \" \n \r \t.
    std::string ReadString()
    {
        // Steps past the opening quote.
        ++m_pos;
        std::string value;
        for (;;) {
            // A string must close on its own line.
            if (m_pos >= m_text.size() || Peek() == '\n') Fail("unterminated string");
            char c = Peek();
            if (c == '"') {
                if (Peek(1) != '"') break;
                value += '"';
                m_pos += 2;
            } else if (c == '\\') {
                char e = Peek(1);
                switch (e) {
                case '\\': value += '\\'; break;
                case '"': value += '"'; break;
                case 'n': value += '\n'; break;
                case 'r': value += '\r'; break;
                case 't': value += '\t'; break;
                default: Fail(std::string("unknown escape '\\") + e + "' in string");
                }
                m_pos += 2;
            } else {
                value += c;
                ++m_pos;
            }
        }
        ++m_pos;
        // The check runs on the decoded text; escapes add only ASCII bytes.
        if (!IsValidUtf8(value)) Fail("string is not valid UTF-8");
        return value;
    }

    std::string_view m_text;
    // This is a reference to the caller's string, which must outlive the Lexer; Tokenize keeps
    // both within one call.
    const std::string& m_file;
    std::size_t m_pos = 0;
    int m_line = 1;
    int m_logicalLine = 1;
    bool m_atLineStart = true;
};

}  // namespace

std::vector<Token> Tokenize(std::string_view text, const std::string& file)
{
    return Lexer(text, file).Run();
}

}  // namespace rescomp
