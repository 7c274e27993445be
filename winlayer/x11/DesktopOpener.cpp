#include "winlayer/x11/DesktopOpener.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace winlayer::x11 {

namespace {

bool ReadAll(int fd, void* buffer, std::size_t size)
{
    auto* bytes = static_cast<char*>(buffer);
    std::size_t done = 0;
    while (done < size) {
        ssize_t got = read(fd, bytes + done, size - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        done += std::size_t(got);
    }
    return true;
}

}  // namespace

bool StartDesktopOpener(std::string_view address, const char* program)
{
    // Everything the children need is prepared before fork.
    std::string argument(address);
    std::string name(program);
    char* argv[] = {name.data(), argument.data(), nullptr};

    // The opener reports a failed exec through a pipe that a successful exec closes.
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0)
        return false;

    pid_t middle = fork();
    if (middle < 0) {
        close(report[0]);
        close(report[1]);
        return false;
    }
    if (middle == 0) {
        close(report[0]);
        pid_t opener = fork();
        if (opener == 0) {
            setsid();  // the opener and the browser outlive us, apart from our terminal
            execvp(argv[0], argv);
            int error = errno;
            ssize_t ignored = write(report[1], &error, sizeof error);
            (void)ignored;
            _exit(127);
        }
        if (opener < 0) {
            int error = errno;
            ssize_t ignored = write(report[1], &error, sizeof error);
            (void)ignored;
        }
        _exit(0);
    }

    close(report[1]);
    int status = 0;
    while (waitpid(middle, &status, 0) < 0 && errno == EINTR) {
    }
    int error = 0;
    bool failed = ReadAll(report[0], &error, sizeof error);
    close(report[0]);
    return !failed;
}

}  // namespace winlayer::x11
