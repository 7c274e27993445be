#include "PictureSet.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <stdexcept>

#include "BmpWriter.h"
#include "CardBacks.h"
#include "CardFaces.h"
#include "CommandButtons.h"
#include "Flags.h"
#include "HelpPage.h"
#include "HelpTexts.h"
#include "Icon.h"
#include "Palette.h"
#include "SuitShapes.h"
#include "TableArt.h"
#include "Text.h"
#include "resources/PictureNumbers.h"

namespace picturegen {
namespace {

namespace numbers = corvex::pictures;
using numbers::FaceOf;

std::string CardName(int cardNumber) {
    static const char* const kRanks[] = {"two", "three", "four", "five", "six", "seven", "eight",
                                         "nine", "ten", "jack", "queen", "king", "ace"};
    static const char* const kSuits[] = {"spades", "diamonds", "clubs", "hearts"};
    return std::string(kRanks[RankOfCard(cardNumber) - 2]) + "-of-" + kSuits[SuitOfCard(cardNumber)];
}

std::string Lower(std::string s) {
    for (char& c : s) c = c == ' ' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

Raster FromIndexed(int width, int height, const IndexedPicture& indexed) {
    Raster out(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) out.Set(x, y, indexed.palette[indexed.indices[static_cast<std::size_t>(y) * width + x]]);
    return out;
}

Raster As555(const Raster& r) {
    Raster out(r.Width(), r.Height());
    for (int y = 0; y < r.Height(); ++y)
        for (int x = 0; x < r.Width(); ++x) {
            auto five = [](std::uint8_t v) {
                const int f = (v * 31 + 127) / 255;
                return static_cast<std::uint8_t>((f << 3) | (f >> 2));
            };
            const Rgb c = r.At(x, y);
            out.Set(x, y, {five(c.r), five(c.g), five(c.b)});
        }
    return out;
}

// A picture that is not written whole must stop the run: the build would
// embed the broken file without a word.
void WriteFile(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

std::vector<Picture> DrawAllPictures() {
    std::vector<Picture> all;
    all.push_back({numbers::kIcon, "icon", Storage::kIcon16, DrawIcon()});

    all.push_back({numbers::kCardBackLarge, "card-back-large", Storage::kAdaptive256, DrawLargeCardBack()});
    all.push_back({numbers::kCardBackSmall, "card-back-small", Storage::kAdaptive256, DrawSmallCardBack()});
    all.push_back({IDB_TABLE_BACKGROUND, "background-table", Storage::kRgb24, DrawTableBackground()});
    all.push_back({IDB_COMPACT_BACKGROUND, "background-compact", Storage::kRgb24, DrawCompactBackground()});

    all.push_back({numbers::kCalculateLargeUp, "calculate-large-up", Storage::kRgb24, DrawLargeCalculate(false)});
    all.push_back({numbers::kCalculateLargeDown, "calculate-large-down", Storage::kRgb24, DrawLargeCalculate(true)});
    all.push_back({numbers::kCalculateSmallUp, "calculate-small-up", Storage::kRgb24, DrawSmallCalculate(false)});
    all.push_back({numbers::kCalculateSmallDown, "calculate-small-down", Storage::kRgb24, DrawSmallCalculate(true)});
    all.push_back({numbers::kCalculatingIdle, "calculating-idle", Storage::kAdaptive256, DrawCalculatingStrip(false)});
    all.push_back({numbers::kCalculatingBusy, "calculating-busy", Storage::kAdaptive256, DrawCalculatingStrip(true)});

    const std::pair<std::string, std::pair<int, int>> buttons[] = {
        {"new", {numbers::kNewUp, numbers::kNewDown}},
        {"undo", {numbers::kUndoUp, numbers::kUndoDown}},
        {"mode", {numbers::kModeUp, numbers::kModeDown}},
        {"home site", {numbers::kHomeUp, numbers::kHomeDown}},
        {"help", {numbers::kHelpUp, numbers::kHelpDown}},
    };
    for (const auto& [word, ids] : buttons) {
        const std::string name = "button-" + Lower(word.substr(0, word.find(' ')));
        all.push_back({ids.first, name + "-up", Storage::kStandard16, DrawCommandButton(word, false)});
        all.push_back({ids.second, name + "-down", Storage::kStandard16, DrawCommandButton(word, true)});
    }

    for (int n = 1; n <= numbers::kCardCount; ++n) {
        const std::string card = CardName(n);
        all.push_back({FaceOf(numbers::kTableFaces, n), "table-" + card, Storage::kAdaptive256, DrawTableFace(n)});
        // The court cards of spades are kept at 8 bits, the rest at 4.
        const bool spadeCourt = SuitOfCard(n) == kSpades && RankOfCard(n) >= 11 && RankOfCard(n) <= 13;
        all.push_back({FaceOf(numbers::kCompactFaces, n), "compact-" + card,
                       spadeCourt ? Storage::kAdaptive256 : Storage::kAdaptive16, DrawCompactFace(n)});
        all.push_back({FaceOf(numbers::kPanelWhiteFaces, n), "panel-white-" + card, Storage::kStandard16,
                       DrawPanelWhiteFace(n)});
        all.push_back({FaceOf(numbers::kPanelGreyFaces, n), "panel-grey-" + card, Storage::kStandard16,
                       DrawPanelGreyFace(n)});
    }

    // Every flag picture takes its felt and shadow colours from one sample,
    // so the ground comes out the same under all of them, pressed or not.
    const std::vector<Rgb> flagGround = FlagGroundColours();
    for (const auto& language : numbers::kHelpLanguages) {
        const std::string country = Lower(language.flagName);
        all.push_back({language.flagUp, "flag-" + country + "-up", Storage::kAdaptive256,
                       DrawFlagPicture(language.flagName, false), kFlagUpRect, flagGround});
        all.push_back({language.flagDown, "flag-" + country + "-down", Storage::kAdaptive256,
                       DrawFlagPicture(language.flagName, true), kFlagDownRect, flagGround});
    }
    all.push_back({numbers::kOkUp, "ok-up", Storage::kStandard16, DrawOkKey(false)});
    all.push_back({numbers::kOkDown, "ok-down", Storage::kStandard16, DrawOkKey(true)});

    for (const auto& text : HelpTexts())
        all.push_back({text.page, "help-" + text.fileTag, Storage::kRgb555, DrawHelpPage(text)});

    std::sort(all.begin(), all.end(), [](const Picture& a, const Picture& b) { return a.number < b.number; });
    for (std::size_t i = 1; i < all.size(); ++i)
        if (all[i].number == all[i - 1].number)
            throw std::logic_error("two pictures share number " + std::to_string(all[i].number));
    return all;
}

std::vector<Picture> WritePictures(const std::vector<Picture>& pictures, const std::filesystem::path& resources) {
    const auto directory = resources / "pictures";
    std::filesystem::create_directories(directory);
    for (const auto& entry : std::filesystem::directory_iterator(directory))
        if (entry.path().extension() == ".bmp" || entry.path().extension() == ".ico")
            std::filesystem::remove(entry.path());

    std::ofstream script(resources / "pictures.rc", std::ios::binary);
    if (!script) throw std::runtime_error("cannot write " + (resources / "pictures.rc").string());
    script << "// The program's pictures, written by tools/picturegen (scripts/make-pictures.sh).\n"
              "// Do not edit: change the generator and run it again.\n\n";

    std::vector<Picture> stored;
    for (const auto& picture : pictures) {
        const int w = picture.raster.Width(), h = picture.raster.Height();
        Bytes bytes;
        Raster asStored = picture.raster;
        switch (picture.storage) {
            case Storage::kStandard16:
            case Storage::kIcon16: {
                const IndexedPicture indexed = MapToPalette(picture.raster, StandardPalette16());
                bytes = picture.storage == Storage::kIcon16 ? EncodeIcon16(w, indexed) : EncodeIndexedBmp(w, h, 4, indexed);
                asStored = FromIndexed(w, h, indexed);
                break;
            }
            case Storage::kAdaptive16:
            case Storage::kAdaptive256: {
                const bool eight = picture.storage == Storage::kAdaptive256;
                const IndexedPicture indexed =
                    QuantiseAdaptive(picture.raster, eight ? 256 : 16, picture.kept, 96,
                                     picture.groundSample.empty() ? nullptr : &picture.groundSample);
                bytes = EncodeIndexedBmp(w, h, eight ? 8 : 4, indexed);
                asStored = FromIndexed(w, h, indexed);
                break;
            }
            case Storage::kRgb555:
                bytes = EncodeRgb555Bmp(picture.raster);
                asStored = As555(picture.raster);
                break;
            case Storage::kRgb24:
                bytes = EncodeRgb24Bmp(picture.raster);
                break;
        }
        char prefix[16];
        std::snprintf(prefix, sizeof prefix, "%03d-", picture.number);
        const bool icon = picture.storage == Storage::kIcon16;
        const std::string file = "pictures/" + std::string(prefix) + picture.name + (icon ? ".ico" : ".bmp");
        WriteFile(resources / file, bytes);
        script << picture.number << (icon ? " ICON \"" : " BITMAP \"") << file << "\"\n";
        stored.push_back({picture.number, picture.name, picture.storage, asStored, picture.kept, {}});
    }
    script.close();
    if (!script) throw std::runtime_error("cannot write " + (resources / "pictures.rc").string());
    return stored;
}

void WriteContactSheets(const std::vector<Picture>& stored, const std::filesystem::path& directory) {
    std::filesystem::create_directories(directory);
    auto sheet = [&](const std::string& file, bool pages, double scale, int sheetWidth) {
        // Lay the pictures out in rows, each with its number underneath.
        struct Placed {
            const Picture* picture;
            int x, y;
        };
        std::vector<Placed> placed;
        int x = 8, y = 8, rowHeight = 0;
        for (const auto& p : stored) {
            if ((p.storage == Storage::kRgb555) != pages) continue;
            const int w = static_cast<int>(p.raster.Width() * scale), h = static_cast<int>(p.raster.Height() * scale) + 14;
            if (x + w + 8 > sheetWidth) {
                x = 8;
                y += rowHeight + 8;
                rowHeight = 0;
            }
            placed.push_back({&p, x, y});
            x += std::max(w, 30) + 8;
            rowHeight = std::max(rowHeight, h);
        }
        Canvas canvas(sheetWidth, y + rowHeight + 8);
        cairo_t* cr = canvas.Cr();
        SetSource(cr, {60, 60, 70});
        cairo_paint(cr);
        for (const auto& pl : placed) {
            Canvas picture(pl.picture->raster);
            cairo_save(cr);
            cairo_translate(cr, pl.x, pl.y);
            cairo_scale(cr, scale, scale);
            cairo_set_source_surface(cr, picture.Surface(), 0, 0);
            cairo_pattern_set_filter(cairo_get_source(cr), scale >= 1 ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
            cairo_paint(cr);
            cairo_restore(cr);
            TextBlock label(cr, std::to_string(pl.picture->number), {"Noto Sans", 10});
            label.Draw(pl.x, pl.y + pl.picture->raster.Height() * scale + 1, {230, 230, 230});
        }
        cairo_surface_write_to_png(canvas.Surface(), (directory / file).c_str());
    };
    sheet("sheet-pictures.png", false, 2.0, 1800);
    sheet("sheet-pages.png", true, 0.5, 1800);
    for (const auto& p : stored)
        if (p.storage == Storage::kRgb555) {
            Canvas page(p.raster);
            cairo_surface_write_to_png(page.Surface(), (directory / ("page-" + std::to_string(p.number) + ".png")).c_str());
        }
}

}  // namespace picturegen
