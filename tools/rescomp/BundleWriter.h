#pragma once
// Writes a compiled script as one C++ source file that defines
// winlayer::Resources(), and the make-style list of the files it came from.

#include <filesystem>
#include <ostream>
#include <vector>

#include "Script.h"

namespace rescomp {

// Picture bytes are pulled in by the assembler (.incbin) from the files
// themselves, so megabytes of pictures cost the C++ compiler nothing.
void WriteBundleSource(const Script& script, std::ostream& out);

void WriteDepfile(const std::filesystem::path& output, const std::vector<std::filesystem::path>& inputs,
                  std::ostream& out);

}  // namespace rescomp
