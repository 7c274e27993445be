// rescomp: compiles a resource script into a C++ source file.
//
//   rescomp script.rc -o bundle.cpp [--depfile bundle.cpp.d]
//
// On a fault in the script it prints "file:line: error: ..." and exits with 1,
// leaving no output behind, so the build stops there; so does a file that
// cannot be written.

#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "BundleWriter.h"
#include "ReplaceFiles.h"
#include "Script.h"
#include "ScriptError.h"

namespace {

int Usage()
{
    std::cerr << "usage: rescomp script.rc -o output.cpp [--depfile output.d]\n";
    return 2;
}

// A failed run leaves no output at all, so that the build cannot go on with
// an older one.
int Fail(const std::filesystem::path& output)
{
    std::error_code ignored;
    std::filesystem::remove(output, ignored);
    return 1;
}

}  // namespace

int main(int argc, char** argv)
{
    std::filesystem::path script, output, depfile;
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        if (argument == "-o" && i + 1 < argc)
            output = argv[++i];
        else if (argument == "--depfile" && i + 1 < argc)
            depfile = argv[++i];
        else if (script.empty() && !argument.starts_with("-"))
            script = argument;
        else
            return Usage();
    }
    if (script.empty() || output.empty()) return Usage();

    try {
        rescomp::Script compiled = rescomp::CompileScript(script);
        std::ostringstream source;
        rescomp::WriteBundleSource(compiled, source);
        // Written on every run, so that a changed picture (which only the
        // assembler reads) still makes the source newer and recompiles it.
        std::vector<rescomp::FileText> files{{output, source.str()}};
        if (!depfile.empty()) {
            std::ostringstream dependencies;
            rescomp::WriteDepfile(output, compiled.dependencies, dependencies);
            files.push_back({depfile, dependencies.str()});
        }
        if (!rescomp::ReplaceFiles(files, std::cerr)) return Fail(output);
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        return Fail(output);
    }
    return 0;
}
