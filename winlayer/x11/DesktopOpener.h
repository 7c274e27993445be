#pragma once
// Hands a document or web address to the desktop's opener program.

#include <string_view>

namespace winlayer::x11 {

// Starts `program` with the address as its one argument, searched on PATH,
// never through a shell. Does not wait for the opener: a short-lived middle
// process is reaped here and the opener is left to init, so no SIGCHLD
// handling of ours is needed. True when the program was started.
bool StartDesktopOpener(std::string_view address, const char* program = "xdg-open");

}  // namespace winlayer::x11
