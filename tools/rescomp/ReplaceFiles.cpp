/*
 * Writes each text to "<target>.<pid>.tmp" and renames the temporaries over their targets only
 * after every write has succeeded. The fail lambda reports the fault and deletes the temporaries
 * and the already replaced targets, ignoring any removal errors.
 */
#include "ReplaceFiles.h"

#include <unistd.h>

#include <fstream>

namespace rescomp {
namespace {

namespace fs = std::filesystem;

fs::path TemporaryBeside(const fs::path& target)
{
    fs::path temporary = target;
    // The process id in the name keeps two processes that write the same target from sharing a
    // temporary.
    std::string process = std::to_string(getpid());
    temporary += "." + process + ".tmp";
    return temporary;
}

bool WriteFile(const fs::path& file, const std::string& text)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    // The state is read after close, so a failure while flushing also counts.
    return static_cast<bool>(out);
}

}  // namespace

bool ReplaceFiles(const std::vector<FileText>& files, std::ostream& errors)
{
    std::vector<fs::path> temporaries, replaced;
    auto fail = [&](const std::string& message) {
        errors << "rescomp: " << message << "\n";
        std::error_code ignored;
        // Temporaries that were already renamed no longer exist, and removing them just sets the
        // ignored error.
        for (const fs::path& file : temporaries) fs::remove(file, ignored);
        for (const fs::path& file : replaced) fs::remove(file, ignored);
        return false;
    };

    for (const FileText& file : files) {
        temporaries.push_back(TemporaryBeside(file.target));
        if (!WriteFile(temporaries.back(), file.text)) return fail("cannot write '" + file.target.string() + "'");
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        std::error_code error;
        // The temporary lies in the target's directory; an existing target is replaced.
        fs::rename(temporaries[i], files[i].target, error);
        if (error) return fail("cannot write '" + files[i].target.string() + "': " + error.message());
        replaced.push_back(files[i].target);
    }
    return true;
}

}  // namespace rescomp
