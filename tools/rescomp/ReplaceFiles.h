#pragma once
// Writes a set of files so that a failed write never leaves a half-written
// file that make would take for up to date.

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace rescomp {

struct FileText {
    std::filesystem::path target;
    std::string text;
};

// Each text goes first to a temporary file beside its target; only when all
// of them are written are they renamed into place, in the order given. On any
// failure it reports to errors, removes every temporary file and every target
// it had already replaced, and returns false.
bool ReplaceFiles(const std::vector<FileText>& files, std::ostream& errors);

}  // namespace rescomp
