/*
 * Runs the real main window modally in the headless backend and gives tests ways to drive it and
 * read it. Run queues the test's steps and then an Esc keypress before entering DoModal, so every
 * step runs inside the modal loop and the dialog ends after the last one. Control finds a child of
 * the dialog by id, and PictureShown, LabelText, LabelShown and ExpectResults build on it. Free
 * helpers turn card text into card numbers and compute the seat pictures, board counts and result
 * texts that tests expect.
 */
#include "MainWindowFixture.h"

#include <charconv>
#include <memory>
#include <sstream>
#include <string>

#include "PictureNumbers.h"
#include "ui/main/SeatControls.h"
#include "winlayer/core/ButtonControl.h"
#include "winlayer/core/GdiObjects.h"

namespace mainwindow {

// Members are initialized in declaration order: backend, then app, then dialogObject, and only
// then the reference dialog, which binds to the object dialogObject already holds.
MainWindowTest::MainWindowTest(const winlayer::PixelRect& workArea)
    : backend({0, 0, 1280, 1024}, workArea)
    , dialogObject(std::make_unique<MainWindowUnderTest>())
    , dialog(*dialogObject)
{
    app.m_pMainWnd = &dialog;
}

INT_PTR MainWindowTest::Run(std::vector<std::function<void()>> steps)
{
    for (auto& step : steps)
        backend.Queue(std::move(step));
    // Queued after every step, so Esc ends the modal loop only once all the steps have run.
    backend.Queue([this] { backend.PressKey(VK_ESCAPE); });
    return dialog.DoModal();
}

void MainWindowTest::StartAgain()
{
    // Same type in the same storage: the reference `dialog` names the new object.
    std::destroy_at(dialogObject.get());
    // Rebuilt in place, so dialogObject keeps owning the storage and later deletes the new object.
    std::construct_at(dialogObject.get());
    // The application's main window pointer is set again for the rebuilt object.
    app.m_pMainWnd = &dialog;
}

void MainWindowTest::Deal(std::string_view cards)
{
    // ASSERT stops dealing at the first click that fails and reports that card's number.
    for (int card : CardNumbers(cards))
        ASSERT_TRUE(Click(corvex::CardButtonId(card))) << card;
}

winlayer::Window& MainWindowTest::Control(int id)
{
    winlayer::Window* control = dialog.GetSafeHwnd()->ChildById(id);
    EXPECT_NE(control, nullptr) << id;
    return *control;
}

std::vector<int> MainWindowTest::Pictures(const CBitmapButton& button) const
{
    return {winlayer::PictureResourceId(button.UpBitmap()), winlayer::PictureResourceId(button.SelectedBitmap()),
            winlayer::PictureResourceId(button.FocusBitmap()), winlayer::PictureResourceId(button.DisabledBitmap())};
}

int MainWindowTest::PictureShown(int controlId)
{
    auto& control = static_cast<winlayer::ButtonControl&>(Control(controlId));
    const auto* button = dynamic_cast<const CBitmapButton*>(control.Attached());
    if (!button)
        return 0;
    std::vector<int> pictures = Pictures(*button);
    int shown = pictures[0];
    // A pressed picture wins over focus, and focus wins over disabled; each counts only when that
    // picture exists. For example, a disabled button with no disabled picture shows its up
    // picture.
    if (control.IsBeingPressed() && pictures[1])
        shown = pictures[1];
    else if (control.HasFocus() && pictures[2])
        shown = pictures[2];
    else if (!control.IsEnabled() && pictures[3])
        shown = pictures[3];
    return shown;
}

std::vector<int> MainWindowTest::DealtCards() const
{
    // m_nextSlot is 1 on an empty deal, so m_nextSlot − 1 cards have been dealt, and an empty deal
    // gives an empty vector.
    return {dialog.m_dealtCardNumbers, dialog.m_dealtCardNumbers + (dialog.m_nextSlot - 1)};
}

const std::string& MainWindowTest::LabelText(int player)
{
    // Players are numbered from 1, while kResultLabelIds is indexed from 0.
    return Control(corvex::kResultLabelIds[player - 1]).Text();
}

bool MainWindowTest::LabelShown(int player)
{
    return Control(corvex::kResultLabelIds[player - 1]).IsVisible();
}

void MainWindowTest::ExpectResults(const std::vector<std::string>& texts)
{
    for (int player = 1; player <= 10; ++player) {
        SCOPED_TRACE(player);
        // With three texts, players 1 to 3 must show their texts, and players 4 to 10 must be
        // hidden with empty text.
        bool seated = player <= int(texts.size());
        EXPECT_EQ(LabelShown(player), seated);
        EXPECT_EQ(LabelText(player), seated ? texts[player - 1] : "");
    }
}

int CardNumber(std::string_view card)
{
    const std::string suits = "sdch";
    // The suit index is the position of the last character in "sdch": s is 0, d is 1, c is 2 and h
    // is 3.
    int suit = int(suits.find(card.back()));
    std::string_view rank = card.substr(0, card.size() - 1);
    int value = 0;
    if (rank == "A")
        value = 1;
    else if (rank == "K")
        value = 13;
    else if (rank == "Q")
        value = 12;
    else if (rank == "J")
        value = 11;
    else
        value = std::stoi(std::string(rank));
    // "As" gives 1, "Kd" gives 13 + 13 = 26, "10c" gives 26 + 10 = 36 and "Qh" gives 39 + 12 = 51.
    return 13 * suit + value;
}

std::vector<int> CardNumbers(std::string_view cards)
{
    std::vector<int> numbers;
    std::istringstream words{std::string(cards)};
    // Cards are split on whitespace, so any spacing between them works.
    for (std::string word; words >> word;)
        numbers.push_back(CardNumber(word));
    return numbers;
}

int SeatPicture(int layoutMode, int cardNumber)
{
    namespace pictures = corvex::pictures;
    bool table = layoutMode == COddsDlg::kTableLayout;
    if (cardNumber == 0)
        return table ? pictures::kCardBackLarge : pictures::kCardBackSmall;
    return pictures::FaceOf(table ? pictures::kTableFaces : pictures::kCompactFaces, cardNumber);
}

long long BoardsLeft(int players)
{
    long long left = 52 - 2 * players;
    // Chooses 5 of the unseen cards. Two players leave 48, and 48·47·46·45·44 / 120 = 1712304. The
    // division is exact because a product of five consecutive integers is divisible by 120.
    return left * (left - 1) * (left - 2) * (left - 3) * (left - 4) / 120;
}

std::string ResultText(double winPercent, double tiePercent)
{
    // to_chars ignores the locale, as the labels must.
    auto fixed = [](double value) {
        char buffer[32];
        // Fixed notation with two decimals, so 12.5 becomes "12.50".
        auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2).ptr;
        return std::string(buffer, end) + "%";
    };
    // The win line and the tie line are joined by CR LF: (12.5, 3) gives "12.50%\r\n3.00%".
    return fixed(winPercent) + "\r\n" + fixed(tiePercent);
}

}  // namespace mainwindow
