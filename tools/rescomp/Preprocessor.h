#pragma once
// Reads a script with what it includes into one stream of tokens. Handles
// #include "file" (found beside the including file), #define NAME tokens (a
// name without parameters, replaced wherever it is used after its definition)
// and #pragma once; other #pragma lines are ignored, as a C preprocessor does.

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Token.h"

namespace rescomp {

class Preprocessor {
public:
    // Throws ScriptError for a fault in any file it reads.
    std::vector<Token> Run(const std::filesystem::path& script);

    // Every file read, the script first; a build reruns the compiler when one changes.
    const std::vector<std::filesystem::path>& FilesRead() const { return m_filesRead; }

private:
    struct Define {
        std::vector<Token> body;
        SourceLocation where;
    };

    // Returns where the file ends, for faults found at the end of the script.
    SourceLocation ReadFile(const std::filesystem::path& file, const SourceLocation* includedFrom);
    std::size_t Directive(const std::vector<Token>& tokens, std::size_t start, const std::filesystem::path& file);
    void Include(const std::vector<Token>& line, const std::filesystem::path& file);
    void DefineName(const std::vector<Token>& line);
    void Expand(const Token& token, std::vector<std::string>& expanding);

    std::map<std::string, Define> m_defines;
    std::set<std::filesystem::path> m_readOnce;
    std::vector<std::filesystem::path> m_including;  // the files being read, outermost first
    std::vector<std::filesystem::path> m_filesRead;
    std::vector<Token> m_output;
};

}  // namespace rescomp
