#pragma once
// Compiles script text written to a scratch file, for tests of the compiler.

#include <filesystem>
#include <string>

#include "Script.h"

namespace rescomp::testing {

// A fresh file of its own for each call, under the test's scratch folder.
std::filesystem::path WriteScript(const std::string& text, const std::string& name = "script.rc");

Script CompileText(const std::string& text);

// The message of the ScriptError the text raises; fails the test if none.
std::string ErrorOf(const std::string& text);

// A dialog of one control whose field is given: "text, id, class, style, x, y, cx, cy[, ex]".
std::string OneControlDialog(const std::string& controlFields);

std::filesystem::path Fixture(const std::string& relative);

// Names a parameterised case after its `name` field, the same in every build.
inline constexpr auto CaseName = [](const auto& info) { return std::string(info.param.name); };

}  // namespace rescomp::testing
