#include "HelpWindowSupport.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <stdexcept>
#include <utility>

#include "winlayer/core/Desktop.h"
#include "winlayer/core/GdiObjects.h"
#include "winlayer/core/ResourceBundle.h"
#include "winlayer/graphics/ClassicColours.h"
#include "winlayer/graphics/Pictures.h"

namespace helptest {

namespace {

// The client area: 447 x 370 dialog units at base units of 6 and 13.
constexpr int kClientWidth = 671;
// Dialog units convert to pixels as units times the horizontal base over 4 and units times the
// vertical base over 8: 447 * 6 / 4 = 670.5 rounds to 671, and 370 * 13 / 8 = 601.25 rounds to
// 601.
constexpr int kClientHeight = 601;

// Decoded straight from the bundle, apart from the layer's picture objects.
const winlayer::Image& Picture(int id)
{
    // Each id is decoded once per process. References into a std::map stay valid after later
    // emplaces, so callers may keep the returned image.
    static std::map<int, winlayer::Image> decoded;
    if (auto it = decoded.find(id); it != decoded.end())
        return it->second;
    winlayer::Image image;
    // The loop does not stop at the first match, so if the bundle held an id twice the last one
    // would win; a failed decode leaves an empty image.
    for (const winlayer::BinaryResource& resource : winlayer::Resources().bitmaps) {
        if (resource.id == id)
            image = winlayer::DecodeBitmap(resource.bytes).value_or(winlayer::Image());
    }
    // The empty image is still cached, so a missing picture is reported once and then draws
    // nothing.
    EXPECT_FALSE(image.IsEmpty()) << "picture " << id;
    return decoded.emplace(id, std::move(image)).first->second;
}

// Copies the part where `rect` and the picture's own size overlap. Picture pixels beyond `rect`
// are dropped, and any area of `rect` beyond the picture keeps what was already there.
void Draw(winlayer::Image& screen, const winlayer::Image& picture, const winlayer::PixelRect& rect)
{
    for (int y = rect.top; y < rect.bottom && y - rect.top < picture.Height(); ++y) {
        for (int x = rect.left; x < rect.right && x - rect.left < picture.Width(); ++x)
            screen.Set(x, y, picture.At(x - rect.left, y - rect.top));
    }
}

// The buttons from the bottom of the stacking order up: South Korea (1116)
// lowest, OK on top, and Spain (1102) over the column it shares with South Korea.
std::vector<ButtonCase> ButtonsBottomUp()
{
    std::vector<ButtonCase> buttons = AllButtons();
    // IDOK is 1, so sorting ids in descending order puts 1116 first and OK last. Spain (1102) is
    // drawn after South Korea (1116), so column 623, which both rects cover (576..624 and
    // 623..671), ends up as Spain's.
    std::sort(buttons.begin(), buttons.end(), [](const ButtonCase& a, const ButtonCase& b) { return a.id > b.id; });
    return buttons;
}

}  // namespace

std::vector<ButtonCase> AllButtons()
{
    std::vector<ButtonCase> buttons(std::begin(kFlags), std::end(kFlags));
    buttons.push_back(kOk);
    return buttons;
}

const ButtonCase* FlagById(int id)
{
    for (const ButtonCase& flag : kFlags) {
        if (flag.id == id)
            return &flag;
    }
    return nullptr;
}

// Routes the clicks on the main window's Help and New buttons to their handlers.
BEGIN_MESSAGE_MAP(StandInMainWindow, CDialog)
    ON_BN_CLICKED(kHelpButton, OnHelpButton)
    ON_BN_CLICKED(kNewButton, OnNew)
END_MESSAGE_MAP()

BOOL StandInMainWindow::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (onInit)
        onInit(*this);
    return TRUE;
}

HelpSession::HelpSession()
{
    // `main` is declared after `app`, so both exist here, and the main dialog becomes the
    // application's main window before it runs.
    app.m_pMainWnd = &main;
}

HelpSession::HelpSession(const winlayer::PixelRect& screen, const winlayer::PixelRect& workArea)
    : backend(screen, workArea)
{
    app.m_pMainWnd = &main;
}

void HelpSession::RunMain(std::function<void()> inMain)
{
    // The queued body ends with Esc so that main.DoModal returns once the body is done.
    backend.Queue([this, inMain = std::move(inMain)] {
        inMain();
        backend.PressKey(VK_ESCAPE);
    });
    main.DoModal();
}

void HelpSession::OpenHelp(std::function<void()> inHelp)
{
    // The body must be queued before the click, because the click runs the help window's modal
    // loop and returns only after the window has closed.
    backend.Queue(std::move(inHelp));
    backend.Click(kHelpButton);
}

winlayer::DialogWindow& HelpSession::HelpWindow()
{
    winlayer::Window* active = backend.ActiveWindow();
    winlayer::DialogWindow* dialog = active ? active->AsDialog() : nullptr;
    // This also throws after the help window has closed, or while another dialog such as a message
    // box is active.
    if (!dialog || dialog->TemplateId() != kHelpTemplate)
        throw std::logic_error("the help window is not up");
    return *dialog;
}

winlayer::StaticControl& HelpSession::PageControl()
{
    // The reference form of dynamic_cast throws std::bad_cast if the page control is not a
    // StaticControl.
    return dynamic_cast<winlayer::StaticControl&>(*HelpWindow().ChildById(kPageControl));
}

int HelpSession::PageShown()
{
    return winlayer::PictureResourceId(PageControl().Picture());
}

CBitmapButton& HelpSession::Button(int id)
{
    return dynamic_cast<CBitmapButton&>(*CWnd::FromHandle(HelpWindow().ChildById(id)));
}

const winlayer::Image& HelpSession::HelpScreen()
{
    // Pending paints are drawn first, so the snapshot matches the window's state after the last
    // input.
    winlayer::Desktop::The().FlushAll();
    return *backend.Screen(HelpWindow());
}

const std::vector<Closing>& Closings()
{
    static const std::vector<Closing> closings = {
        {"OK clicked", [](HelpSession& s) { s.backend.Click(IDOK); }, IDOK},
        {"Space on OK, which has the focus",
         [](HelpSession& s) {
             s.HelpWindow().SetFocus(s.HelpWindow().ChildById(IDOK));
             s.backend.PressKey(VK_SPACE);
         },
         IDOK},
        {"Enter", [](HelpSession& s) { s.backend.PressKey(VK_RETURN); }, IDOK},
        {"Enter with a flag focused",
         [](HelpSession& s) {
             s.HelpWindow().SetFocus(s.HelpWindow().ChildById(1104));
             s.backend.PressKey(VK_RETURN);
         },
         IDOK},
        {"Enter with a flag held down",
         [](HelpSession& s) {
             // Press holds the flag down without releasing it, so the key then ends the dialog
             // while a button is still pressed.
             s.backend.Press(1113);
             s.backend.PressKey(VK_RETURN);
         },
         IDOK},
        {"Esc", [](HelpSession& s) { s.backend.PressKey(VK_ESCAPE); }, IDCANCEL},
        {"the close box", [](HelpSession& s) { s.backend.SendSystemCommand(SC_CLOSE); }, IDCANCEL},
        {"Esc with a flag held down",
         [](HelpSession& s) {
             s.backend.Press(1104);
             s.backend.PressKey(VK_ESCAPE);
         },
         IDCANCEL},
        {"the close box with OK held down",
         [](HelpSession& s) {
             s.backend.Press(IDOK);
             s.backend.SendSystemCommand(SC_CLOSE);
         },
         IDCANCEL},
    };
    return closings;
}

const winlayer::Image& ExpectedHelpScreen(int page, int pressedId)
{
    // Keyed by the pair (page, pressedId), so ExpectedHelpScreen(553) and ExpectedHelpScreen(553,
    // IDOK) are built and cached separately.
    static std::map<std::pair<int, int>, winlayer::Image> screens;
    auto key = std::make_pair(page, pressedId);
    if (auto it = screens.find(key); it != screens.end())
        return it->second;
    winlayer::Image screen(kClientWidth, kClientHeight, winlayer::classic::kFace);
    // Page 0 skips the picture and leaves the buttons over the plain face colour.
    if (page)
        Draw(screen, Picture(page), {0, 0, kClientWidth, kClientHeight});
    for (const ButtonCase& button : ButtonsBottomUp())
        Draw(screen, Picture(button.id == pressedId ? button.down : button.up), button.rect);
    return screens.emplace(key, std::move(screen)).first->second;
}

testing::AssertionResult SameScreen(const winlayer::Image& shown, const winlayer::Image& expected)
{
    // Sizes are checked first because the memcmp below reads the shown screen's byte length from
    // both buffers.
    if (shown.Width() != expected.Width() || shown.Height() != expected.Height()) {
        return testing::AssertionFailure() << "shown " << shown.Width() << " x " << shown.Height() << ", expected "
                                           << expected.Width() << " x " << expected.Height();
    }
    // Whole rows at a time: the screens are compared after every step of long runs.
    const auto& a = shown.Pixels();
    const auto& b = expected.Pixels();
    if (std::memcmp(a.data(), b.data(), a.size() * sizeof(winlayer::Rgb)) == 0)
        return testing::AssertionSuccess();
    // The memcmp only says that the screens differ; this row-major scan names the topmost, then
    // leftmost, pixel that does.
    for (int y = 0; y < shown.Height(); ++y) {
        for (int x = 0; x < shown.Width(); ++x) {
            if (!(shown.At(x, y) == expected.At(x, y)))
                return testing::AssertionFailure() << "first differing pixel at " << x << ", " << y;
        }
    }
    return testing::AssertionSuccess();
}

}  // namespace helptest
