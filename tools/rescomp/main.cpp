// rescomp: compiles a resource script into a C++ source file.
//
//   rescomp script.rc -o bundle.cpp [--depfile bundle.cpp.d]
//
// On a fault in the script it prints "file:line: error: ..." and exits with 1,
// leaving no output behind, so the build stops there.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "BundleWriter.h"
#include "Script.h"
#include "ScriptError.h"

namespace {

int Usage()
{
    std::cerr << "usage: rescomp script.rc -o output.cpp [--depfile output.d]\n";
    return 2;
}

bool WriteFile(const std::filesystem::path& file, const std::string& text)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) std::cerr << "rescomp: cannot write '" << file.string() << "'\n";
    return static_cast<bool>(out);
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
        if (!depfile.empty()) {
            std::ostringstream dependencies;
            rescomp::WriteDepfile(output, compiled.dependencies, dependencies);
            if (!WriteFile(depfile, dependencies.str())) return 1;
        }
        // Written on every run, so that a changed picture (which only the
        // assembler reads) still makes the source newer and recompiles it.
        if (!WriteFile(output, source.str())) return 1;
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        std::error_code ignored;
        std::filesystem::remove(output, ignored);
        return 1;
    }
    return 0;
}
