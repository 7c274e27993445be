#include "Preprocessor.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "Lexer.h"

namespace rescomp {

namespace fs = std::filesystem;

std::vector<Token> Preprocessor::Run(const fs::path& script)
{
    Token end;
    // The End tokens of files read inside ReadFile are never copied to the output; only this one
    // ends the stream.
    end.where = ReadFile(script, nullptr);
    m_output.push_back(end);
    // m_output is moved out, while m_defines, m_readOnce and m_filesRead keep their contents.
    return std::move(m_output);
}

SourceLocation Preprocessor::ReadFile(const fs::path& file, const SourceLocation* includedFrom)
{
    std::error_code error;
    // weakly_canonical gives two spellings of one file the same identity; if it fails, the path as
    // given is used.
    fs::path identity = fs::weakly_canonical(file, error);
    if (error) identity = file;
    SourceLocation start{file.string(), 1};
    if (m_readOnce.contains(identity)) return start;
    // A file still on the stack is being included again from inside itself. includedFrom is set
    // here, since the outermost file is checked while the stack is still empty.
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
    // The file counts as read even if a fault is found in it later.
    m_filesRead.push_back(identity);

    m_including.push_back(identity);
    std::vector<Token> tokens = Tokenize(text.str(), file.string());
    std::size_t i = 0;
    // Tokenize always ends the list with End, so the index stays in bounds.
    while (tokens[i].kind != TokenKind::End) {
        if (tokens[i].startsLine && tokens[i].IsPunctuation("#")) {
            // Only the first token of a logical line has startsLine, so a '#' in the middle of a
            // line passes through as punctuation.
            i = Directive(tokens, i, file);
        } else {
            // Each source token starts with an empty list of names under expansion.
            std::vector<std::string> expanding;
            Expand(tokens[i], expanding);
            ++i;
        }
    }
    m_including.pop_back();
    return tokens[i].where;
}

// Handles the directive starting at tokens[start]; returns the index after its line.
std::size_t Preprocessor::Directive(const std::vector<Token>& tokens, std::size_t start, const fs::path& file)
{
    // The directive runs to the last token with the same logical line, so backslash continuations
    // belong to it.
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
    // The name is resolved against the including file's directory; an absolute name replaces that
    // directory under path's operator/.
    fs::path included = (file.parent_path() / line[1].text).lexically_normal();
    // The pointer refers into line, which lives until ReadFile returns, and places faults such as
    // "cannot open" on the #include line.
    ReadFile(included, &line[1].where);
}

void Preprocessor::DefineName(const std::vector<Token>& line)
{
    if (line.size() < 2 || line[1].kind != TokenKind::Identifier)
        throw ScriptError(line[0].where, "expected a name after #define");
    const Token& name = line[1];
    // As in C, a parenthesis right after the name (no blank) opens a parameter list.
    if (line.size() > 2 && line[2].IsPunctuation("(") && !line[2].spaceBefore)
        throw ScriptError(name.where, "macros with parameters are not supported");

    // The body is every token after the name, and it may be empty.
    Define define{std::vector<Token>(line.begin() + 2, line.end()), name.where};
    auto [it, added] = m_defines.try_emplace(name.text, define);
    auto sameText = [](const Token& a, const Token& b) { return a.kind == b.kind && a.text == b.text; };
    // Bodies are compared by kind and text only, so the same definition with different spacing is
    // accepted, and the first location is kept.
    if (!added && !std::equal(it->second.body.begin(), it->second.body.end(), define.body.begin(),
                              define.body.end(), sameText))
        throw ScriptError(name.where, "'" + name.text + "' redefined differently (first defined at " +
                                          it->second.where.file + ":" + std::to_string(it->second.where.line) +
                                          ")");
}

// A name that is defined stands for its tokens, as in C: "#define B 1 + 2"
// makes "B * 3" seven, in the script as in C++. Tokens keep the place of
// their definition, so a fault inside one is reported where it can be fixed.
void Preprocessor::Expand(const Token& token, std::vector<std::string>& expanding)
{
    auto found = token.kind == TokenKind::Identifier ? m_defines.find(token.text) : m_defines.end();
    // A name already being expanded is emitted as it is, which ends the recursion: with "#define A
    // A + 1", A becomes "A + 1".
    if (found == m_defines.end() ||
        std::find(expanding.begin(), expanding.end(), token.text) != expanding.end()) {
        m_output.push_back(token);
        return;
    }
    expanding.push_back(token.text);
    for (const Token& replacement : found->second.body) {
        Token copy = replacement;
        // Copies never carry the line-start flag of their definition.
        copy.startsLine = false;
        Expand(copy, expanding);
    }
    expanding.pop_back();
}

}  // namespace rescomp
