#include "Expression.h"

#include <string>

#include "LayerConstants.h"

namespace rescomp {

namespace {

std::int64_t Checked(TokenStream& tokens, bool overflowed, std::int64_t value)
{
    if (overflowed || value < -0x100000000LL || value > 0xFFFFFFFFLL)
        tokens.Fail("value out of range in expression");
    return value;
}

std::int64_t ReadUnary(TokenStream& tokens);

std::int64_t ReadPrimary(TokenStream& tokens)
{
    const Token& token = tokens.Peek();
    if (token.kind == TokenKind::Number) return tokens.Take().number;
    if (token.kind == TokenKind::Identifier) {
        if (IsKeyword(token, "NOT")) tokens.Fail("NOT is allowed only in a style");
        auto value = FindLayerConstant(token.text);
        if (!value) tokens.Fail("unknown name '" + token.text + "'");
        tokens.Take();
        return *value;
    }
    if (tokens.TakeIfPunctuation("(")) {
        std::int64_t value = ReadExpression(tokens);
        tokens.ExpectPunctuation(")");
        return value;
    }
    tokens.Fail("expected a number or a name but found " + TokenStream::Describe(token));
}

std::int64_t ReadUnary(TokenStream& tokens)
{
    if (tokens.TakeIfPunctuation("-")) return -ReadUnary(tokens);
    if (tokens.TakeIfPunctuation("+")) return ReadUnary(tokens);
    // ~ works on the 32-bit pattern, the width of every value in a template.
    if (tokens.TakeIfPunctuation("~")) return ~static_cast<std::uint32_t>(ReadUnary(tokens));
    return ReadPrimary(tokens);
}

std::int64_t ReadProduct(TokenStream& tokens)
{
    std::int64_t value = ReadUnary(tokens);
    for (;;) {
        if (tokens.TakeIfPunctuation("*")) {
            std::int64_t result = 0;
            bool overflowed = __builtin_mul_overflow(value, ReadUnary(tokens), &result);
            value = Checked(tokens, overflowed, result);
        } else if (tokens.Peek().IsPunctuation("/") || tokens.Peek().IsPunctuation("%")) {
            bool divide = tokens.Take().text == "/";
            std::int64_t divisor = ReadUnary(tokens);
            if (divisor == 0) tokens.Fail("division by zero");
            value = divide ? value / divisor : value % divisor;
        } else {
            return value;
        }
    }
}

std::int64_t ReadSum(TokenStream& tokens)
{
    std::int64_t value = ReadProduct(tokens);
    for (;;) {
        if (tokens.TakeIfPunctuation("+"))
            value = Checked(tokens, false, value + ReadProduct(tokens));
        else if (tokens.TakeIfPunctuation("-"))
            value = Checked(tokens, false, value - ReadProduct(tokens));
        else
            return value;
    }
}

std::int64_t ReadShift(TokenStream& tokens)
{
    std::int64_t value = ReadSum(tokens);
    for (;;) {
        bool left = tokens.Peek().IsPunctuation("<<");
        if (!left && !tokens.Peek().IsPunctuation(">>")) return value;
        tokens.Take();
        std::int64_t count = ReadSum(tokens);
        if (count < 0 || count > 31) tokens.Fail("shift count out of range");
        auto bits = static_cast<std::uint32_t>(value);
        value = left ? static_cast<std::uint32_t>(bits << count) : value >> count;
    }
}

std::int64_t ReadAnd(TokenStream& tokens)
{
    std::int64_t value = ReadShift(tokens);
    while (tokens.TakeIfPunctuation("&")) value &= ReadShift(tokens);
    return value;
}

std::int64_t ReadXor(TokenStream& tokens)
{
    std::int64_t value = ReadAnd(tokens);
    while (tokens.TakeIfPunctuation("^")) value ^= ReadAnd(tokens);
    return value;
}

}  // namespace

std::int64_t ReadExpression(TokenStream& tokens)
{
    std::int64_t value = ReadXor(tokens);
    while (tokens.TakeIfPunctuation("|")) value |= ReadXor(tokens);
    return value;
}

std::uint32_t ReadStyle(TokenStream& tokens, std::uint32_t defaults)
{
    std::uint32_t style = defaults;
    do {
        bool clear = IsKeyword(tokens.Peek(), "NOT");
        if (clear) tokens.Take();
        auto bits = static_cast<std::uint32_t>(ReadXor(tokens));
        style = clear ? style & ~bits : style | bits;
    } while (tokens.TakeIfPunctuation("|"));
    return style;
}

}  // namespace rescomp
