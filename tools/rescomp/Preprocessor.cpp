#include "Preprocessor.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "Expression.h"
#include "Lexer.h"
#include "TokenStream.h"

namespace rescomp {

namespace fs = std::filesystem;

std::vector<Token> Preprocessor::Run(const fs::path& script)
{
    Token end;
    end.where = ReadFile(script, nullptr);
    m_output.push_back(end);
    return std::move(m_output);
}

SourceLocation Preprocessor::ReadFile(const fs::path& file, const SourceLocation* includedFrom)
{
    std::error_code error;
    fs::path identity = fs::weakly_canonical(file, error);
    if (error) identity = file;
    SourceLocation start{file.string(), 1};
    if (m_readOnce.contains(identity)) return start;
    if (std::find(m_including.begin(), m_including.end(), identity) != m_including.end())
        throw ScriptError(*includedFrom, "'" + file.string() + "' includes itself");

    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::string message = "cannot open '" + file.string() + "'";
        if (includedFrom) throw ScriptError(*includedFrom, message);
        throw ScriptError({file.string(), 0}, message);
    }
    std::ostringstream text;
    text << in.rdbuf();
    m_filesRead.push_back(identity);

    m_including.push_back(identity);
    std::vector<Token> tokens = Tokenize(text.str(), file.string());
    std::size_t i = 0;
    while (tokens[i].kind != TokenKind::End) {
        if (tokens[i].startsLine && tokens[i].IsPunctuation("#")) {
            i = Directive(tokens, i, file);
        } else {
            m_output.push_back(Substituted(tokens[i]));
            ++i;
        }
    }
    m_including.pop_back();
    return tokens[i].where;
}

// Handles the directive starting at tokens[start]; returns the index after its line.
std::size_t Preprocessor::Directive(const std::vector<Token>& tokens, std::size_t start, const fs::path& file)
{
    std::size_t end = start + 1;
    while (tokens[end].kind != TokenKind::End && tokens[end].logicalLine == tokens[start].logicalLine) ++end;
    std::vector<Token> line(tokens.begin() + start + 1, tokens.begin() + end);
    if (line.empty() || line[0].kind != TokenKind::Identifier)
        throw ScriptError(tokens[start].where, "expected a directive name after '#'");

    const std::string& name = line[0].text;
    if (name == "include") {
        Include(line, file);
    } else if (name == "define") {
        DefineName(line);
    } else if (name == "pragma") {
        if (line.size() >= 2 && line[1].Is(TokenKind::Identifier, "once") && !m_including.empty())
            m_readOnce.insert(m_including.back());
    } else {
        throw ScriptError(line[0].where, "unsupported directive '#" + name + "'");
    }
    return end;
}

void Preprocessor::Include(const std::vector<Token>& line, const fs::path& file)
{
    if (line.size() != 2 || line[1].kind != TokenKind::String)
        throw ScriptError(line[0].where, "expected #include \"file\"");
    fs::path included = (file.parent_path() / line[1].text).lexically_normal();
    ReadFile(included, &line[1].where);
}

void Preprocessor::DefineName(const std::vector<Token>& line)
{
    if (line.size() < 2 || line[1].kind != TokenKind::Identifier)
        throw ScriptError(line[0].where, "expected a name after #define");
    const Token& name = line[1];
    if (line.size() < 3) throw ScriptError(name.where, "#define " + name.text + " needs a value");
    // As in C, a parenthesis right after the name (no blank) opens a parameter list.
    if (line[2].IsPunctuation("(") && !line[2].spaceBefore)
        throw ScriptError(name.where, "macros with parameters are not supported");

    std::vector<Token> expression;
    for (std::size_t i = 2; i < line.size(); ++i) expression.push_back(Substituted(line[i]));
    Token end;
    end.where = line.back().where;
    expression.push_back(end);
    TokenStream stream(expression);
    std::int64_t value = ReadExpression(stream);
    if (!stream.AtEnd()) stream.Fail("unexpected " + TokenStream::Describe(stream.Peek()) + " in #define");

    auto [it, added] = m_defines.try_emplace(name.text, Define{value, name.where});
    if (!added && it->second.value != value)
        throw ScriptError(name.where, "'" + name.text + "' redefined with another value (first defined at " +
                                          it->second.where.file + ":" + std::to_string(it->second.where.line) +
                                          ")");
}

Token Preprocessor::Substituted(const Token& token) const
{
    if (token.kind != TokenKind::Identifier) return token;
    auto found = m_defines.find(token.text);
    if (found == m_defines.end()) return token;
    Token number = token;
    number.kind = TokenKind::Number;
    number.number = found->second.value;
    return number;
}

}  // namespace rescomp
