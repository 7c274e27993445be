// Corvex itself, run in the headless backend: each argument is one user
// action, taken in turn once the main window is up, and the window is then
// closed with Esc. Renders what the real window shows, for the README's
// pictures and for comparing with the program on a real display.
//
//   corvex_headless "deal=As Ks Qd Qc" click=1000 shot=table.png syscommand=0xF030 shot=compact.png

#include <cstdio>
#include <functional>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "ui/main/CardNumbers.h"
#include "winlayer/Afx.h"
#include "winlayer/headless/HeadlessBackend.h"

namespace {

// "As", "10d", "Qc": rank 2-10, J, Q, K, A; suit s d c h.
int CardNumber(std::string_view card)
{
    const std::string_view suits = "sdch";
    const std::string_view ranks = "A23456789TJQK";
    std::size_t suit = suits.find(card.back());
    std::string_view rank = card.substr(0, card.size() - 1);
    std::size_t value = rank == "10" ? 9 : (rank.size() == 1 ? ranks.find(rank[0]) : std::string_view::npos);
    if (suit == std::string_view::npos || value == std::string_view::npos)
        return 0;
    return int(13 * suit + value + 1);
}

bool Queue(winlayer::HeadlessBackend& backend, std::string_view argument)
{
    std::size_t equals = argument.find('=');
    if (equals == std::string_view::npos)
        return false;
    std::string verb(argument.substr(0, equals));
    std::string value(argument.substr(equals + 1));
    if (verb == "deal") {
        std::istringstream words(value);
        for (std::string word; words >> word;) {
            int card = CardNumber(word);
            if (!card)
                return false;
            backend.Queue([&backend, card] { backend.Click(corvex::CardButtonId(card)); });
        }
    } else if (verb == "click") {
        int id = std::atoi(value.c_str());
        backend.Queue([&backend, id] { backend.Click(id); });
    } else if (verb == "syscommand") {
        UINT command = UINT(std::strtoul(value.c_str(), nullptr, 0));
        backend.Queue([&backend, command] { backend.SendSystemCommand(command); });
    } else if (verb == "shot") {
        backend.Queue([&backend, value] {
            if (!backend.SaveScreenshot(*backend.ActiveWindow(), value))
                std::fprintf(stderr, "corvex_headless: cannot write %s\n", value.c_str());
        });
    } else {
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    winlayer::HeadlessBackend backend({0, 0, 1280, 1024}, {0, 0, 1280, 1024});
    for (int i = 1; i < argc; ++i) {
        if (!Queue(backend, argv[i])) {
            std::fprintf(stderr, "corvex_headless: cannot understand '%s'\n", argv[i]);
            return 2;
        }
    }
    // Esc until every window is closed: a help window left open closes first.
    std::function<void()> closeAll = [&] {
        backend.PressKey(VK_ESCAPE);
        if (backend.ActiveWindow())
            backend.Queue(closeAll);
    };
    backend.Queue(closeAll);
    char* programName[] = {const_cast<char*>("corvex"), nullptr};
    return WinMain(1, programName);
}
