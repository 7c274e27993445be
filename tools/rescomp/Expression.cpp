/*
 * Evaluates script integer expressions by recursive descent. ReadOr calls ReadXor, which calls
 * ReadAnd, and so on down through ReadShift, ReadSum, ReadProduct and ReadUnary to ReadPrimary, so
 * each level binds tighter than the one that calls it, as in C. Values are carried in 64 bits, and
 * sums and products are range-checked through Checked. A shared m_depth, guarded by Nested, caps
 * the recursion that parentheses and unary operators cause. ReadStyle reuses the same reader from
 * the ^ level, so that | is left to it as the separator of style operands.
 */
#include "Expression.h"

#include <string>

#include "LayerConstants.h"

namespace rescomp {

namespace {

// Unary operators and parentheses recurse; a limit keeps a script of
// thousands of '-' or '(' from overflowing the stack.
constexpr int kMaxNesting = 256;

// Accepts -2^32..2^32-1, so both the signed and the unsigned meaning of a 32-bit pattern pass, for
// example -1 and 0xFFFFFFFF.
std::int64_t Checked(TokenStream& tokens, bool overflowed, std::int64_t value)
{
    if (overflowed || value < -0x100000000LL || value > 0xFFFFFFFFLL)
        tokens.Fail("value out of range in expression");
    return value;
}

class ExpressionReader {
public:
    explicit ExpressionReader(TokenStream& tokens) : m_tokens(tokens) {}

    std::int64_t ReadOr()
    {
        std::int64_t value = ReadXor();
        while (m_tokens.TakeIfPunctuation("|")) value |= ReadXor();
        return value;
    }

    std::int64_t ReadXor()
    {
        std::int64_t value = ReadAnd();
        while (m_tokens.TakeIfPunctuation("^")) value ^= ReadAnd();
        return value;
    }

private:
    // Counts one level of nesting for as long as it lives.
    class Nested {
    public:
        // The check comes before the increment, so at most kMaxNesting levels are ever entered;
        // the destructor gives the level back when the guard leaves scope.
        explicit Nested(ExpressionReader& reader) : m_depth(reader.m_depth)
        {
            if (m_depth == kMaxNesting)
                reader.m_tokens.Fail("expression nested more than " + std::to_string(kMaxNesting) + " deep");
            ++m_depth;
        }
        ~Nested() { --m_depth; }
        Nested(const Nested&) = delete;
        Nested& operator=(const Nested&) = delete;

    private:
        int& m_depth;
    };

    std::int64_t ReadPrimary()
    {
        const Token& token = m_tokens.Peek();
        // The lexer has already parsed the digits and limited them to 32 bits.
        if (token.kind == TokenKind::Number) return m_tokens.Take().number;
        if (token.kind == TokenKind::Identifier) {
            // ReadStyle takes a leading NOT before it calls into this reader, so reaching one here
            // means NOT in a plain expression or after an operator.
            if (IsKeyword(token, "NOT")) m_tokens.Fail("NOT is allowed only in a style");
            auto value = FindLayerConstant(token.text);
            if (!value) m_tokens.Fail("unknown name '" + token.text + "'");
            m_tokens.Take();
            return *value;
        }
        if (m_tokens.TakeIfPunctuation("(")) {
            Nested nested(*this);
            std::int64_t value = ReadOr();
            m_tokens.ExpectPunctuation(")");
            return value;
        }
        m_tokens.Fail("expected a number or a name but found " + TokenStream::Describe(token));
    }

    std::int64_t ReadUnary()
    {
        // Each operand of a unary operator goes through ReadNestedUnary, so a run such as "- - -
        // 1" counts toward the nesting limit one level per sign.
        if (m_tokens.TakeIfPunctuation("-")) return -ReadNestedUnary();
        if (m_tokens.TakeIfPunctuation("+")) return ReadNestedUnary();
        // ~ works on the 32-bit pattern, the width of every value in a template.
        if (m_tokens.TakeIfPunctuation("~")) return ~static_cast<std::uint32_t>(ReadNestedUnary());
        return ReadPrimary();
    }

    // Wraps a single ReadUnary call in a Nested guard for the operand of -, + or ~.
    std::int64_t ReadNestedUnary()
    {
        Nested nested(*this);
        return ReadUnary();
    }

    std::int64_t ReadProduct()
    {
        std::int64_t value = ReadUnary();
        for (;;) {
            if (m_tokens.TakeIfPunctuation("*")) {
                std::int64_t result = 0;
                // The builtin reports 64-bit overflow, and Checked then also applies the 32-bit
                // range, so 0x10000 * 0x10000 fails.
                bool overflowed = __builtin_mul_overflow(value, ReadUnary(), &result);
                value = Checked(m_tokens, overflowed, result);
            } else if (m_tokens.Peek().IsPunctuation("/") || m_tokens.Peek().IsPunctuation("%")) {
                bool divide = m_tokens.Take().text == "/";
                std::int64_t divisor = ReadUnary();
                // Division truncates toward zero as in C++: -7 / 2 gives -3 and -7 % 2 gives -1.
                if (divisor == 0) m_tokens.Fail("division by zero");
                value = divide ? value / divisor : value % divisor;
            } else {
                return value;
            }
        }
    }

    std::int64_t ReadSum()
    {
        std::int64_t value = ReadProduct();
        for (;;) {
            if (m_tokens.TakeIfPunctuation("+"))
                value = Checked(m_tokens, false, value + ReadProduct());
            else if (m_tokens.TakeIfPunctuation("-"))
                value = Checked(m_tokens, false, value - ReadProduct());
            else
                return value;
        }
    }

    std::int64_t ReadShift()
    {
        std::int64_t value = ReadSum();
        for (;;) {
            bool left = m_tokens.Peek().IsPunctuation("<<");
            if (!left && !m_tokens.Peek().IsPunctuation(">>")) return value;
            m_tokens.Take();
            std::int64_t count = ReadSum();
            // Counts are limited to 0..31 because the left shift works on a 32-bit value.
            if (count < 0 || count > 31) m_tokens.Fail("shift count out of range");
            // A left shift keeps only the low 32 bits, so 0x80000001 << 1 gives 2. A right shift
            // acts on the signed 64-bit value, so -8 >> 1 gives -4.
            auto bits = static_cast<std::uint32_t>(value);
            value = left ? static_cast<std::uint32_t>(bits << count) : value >> count;
        }
    }

    std::int64_t ReadAnd()
    {
        std::int64_t value = ReadShift();
        while (m_tokens.TakeIfPunctuation("&")) value &= ReadShift();
        return value;
    }

    TokenStream& m_tokens;
    int m_depth = 0;
};

}  // namespace

// Each call starts a fresh reader at the lowest precedence level, with depth 0.
std::int64_t ReadExpression(TokenStream& tokens) { return ExpressionReader(tokens).ReadOr(); }

std::uint32_t ReadStyle(TokenStream& tokens, std::uint32_t defaults)
{
    ExpressionReader reader(tokens);
    std::uint32_t style = defaults;
    // Operands are applied left to right to the running value. With defaults WS_CHILD |
    // WS_VISIBLE, "NOT WS_VISIBLE | WS_TABSTOP" first clears visible and then adds tabstop, and "X
    // | NOT X" ends without X.
    do {
        bool clear = IsKeyword(tokens.Peek(), "NOT");
        if (clear) tokens.Take();
        auto bits = static_cast<std::uint32_t>(reader.ReadXor());
        style = clear ? style & ~bits : style | bits;
    } while (tokens.TakeIfPunctuation("|"));
    return style;
}

}  // namespace rescomp
