#pragma once
// One call of ShellExecuteA with all its arguments, copied so that it outlives
// the call. An argument given as a null pointer stays absent, which tells it
// apart from an empty string.

#include <optional>
#include <string>

#include "winlayer/core/Types.h"

namespace winlayer {

struct ShellLaunch {
    HWND window = nullptr;
    std::optional<std::string> verb;
    std::optional<std::string> file;
    std::optional<std::string> parameters;
    std::optional<std::string> directory;
    INT showCommand = 0;
};

// What ShellExecuteA answers a launch that reached the desktop: any value
// above 32 means success; 32 and below are the shell's error codes.
inline constexpr INT_PTR kShellLaunched = 42;

// Whether a ShellExecuteA result means success.
constexpr bool ShellLaunchSucceeded(INT_PTR result) { return result > 32; }

}  // namespace winlayer
