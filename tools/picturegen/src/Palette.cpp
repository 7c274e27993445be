/*
 * Turns rasters into indexed pictures in one of two ways. MapToPalette uses a fixed palette, such
 * as the standard sixteen, and gives each pixel its nearest entry under a green-weighted squared
 * distance. QuantiseAdaptive builds a palette from the picture itself by median cut. It can
 * reserve the first keptColours entries for a rectangle: pixels inside it choose and use only
 * those entries, and the rest use only the remainder.
 */
#include "Palette.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace picturegen {
namespace {

// Packs a colour as 0xRRGGBB, the histogram key and the sort tie-break; ascending packed order is
// red first, then green, then blue.
std::uint32_t Pack(Rgb c) { return (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b; }

int Channel(Rgb c, int channel) { return channel == 0 ? c.r : channel == 1 ? c.g : c.b; }

// Squared differences weighted 3:4:2. The largest result, white against black, is 9 × 255² =
// 585225, well inside int; pure red against black gives 195075 and pure green against black
// 260100.
int Distance(Rgb a, Rgb b) {
    const int dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
    // Weighted towards green, as the eye is.
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

// Searches only palette[begin, end), and begin must be below end. The strict < keeps the first of
// equally near entries, so ties go to the lower index.
int Nearest(const std::vector<Rgb>& palette, Rgb c, std::size_t begin, std::size_t end) {
    int best = static_cast<int>(begin);
    int bestDistance = Distance(palette[begin], c);
    for (std::size_t i = begin + 1; i < end; ++i) {
        const int d = Distance(palette[i], c);
        if (d < bestDistance) {
            bestDistance = d;
            best = static_cast<int>(i);
        }
    }
    return best;
}

struct Counted {
    Rgb colour;
    std::uint64_t count;
};

struct Box {
    std::vector<Counted> colours;
    // Returns the channel (0 red, 1 green, 2 blue) with the widest span of values in this box and
    // writes that span to *range; on equal spans the earlier channel wins.
    int WidestChannel(int* range) const {
        int best = 0;
        *range = -1;
        for (int ch = 0; ch < 3; ++ch) {
            int lo = 255, hi = 0;
            for (const auto& c : colours) {
                lo = std::min(lo, Channel(c.colour, ch));
                hi = std::max(hi, Channel(c.colour, ch));
            }
            if (hi - lo > *range) {
                *range = hi - lo;
                best = ch;
            }
        }
        return best;
    }
    Rgb Mean() const {
        std::uint64_t r = 0, g = 0, b = 0, n = 0;
        for (const auto& c : colours) {
            r += c.colour.r * c.count;
            g += c.colour.g * c.count;
            b += c.colour.b * c.count;
            n += c.count;
        }
        // Population-weighted mean, rounded by adding n/2: one pixel of 10 and one of 11 give (21
        // + 1) / 2 = 11. n is never zero because every box keeps at least one colour.
        return {static_cast<std::uint8_t>((r + n / 2) / n), static_cast<std::uint8_t>((g + n / 2) / n),
                static_cast<std::uint8_t>((b + n / 2) / n)};
    }
};

}  // namespace

const std::vector<Rgb>& StandardPalette16() {
    using namespace std16;
    static const std::vector<Rgb> palette = {kBlack, kDarkRed, kDarkGreen, kOlive,     kDarkBlue, kPurple,
                                             kTeal,  kLightGrey, kGrey,    kRed,       kGreen,    kYellow,
                                             kBlue,  kMagenta,   kCyan,    kWhite};
    return palette;
}

IndexedPicture MapToPalette(const Raster& picture, const std::vector<Rgb>& palette) {
    IndexedPicture out{palette, {}};
    out.indices.reserve(static_cast<std::size_t>(picture.Width()) * picture.Height());
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            out.indices.push_back(static_cast<std::uint8_t>(Nearest(palette, picture.At(x, y), 0, palette.size())));
    return out;
}

// With no more distinct colours than maxColours, the exact colours come back in ascending packed
// order, and an empty input gives an empty palette.
std::vector<Rgb> AdaptivePalette(const std::vector<Rgb>& pixels, int maxColours) {
    std::map<std::uint32_t, std::uint64_t> histogram;
    for (Rgb c : pixels) ++histogram[Pack(c)];
    std::vector<Counted> colours;
    for (const auto& [packed, count] : histogram)
        colours.push_back({{static_cast<std::uint8_t>(packed >> 16), static_cast<std::uint8_t>(packed >> 8),
                            static_cast<std::uint8_t>(packed)},
                           count});
    std::vector<Rgb> palette;
    if (static_cast<int>(colours.size()) <= maxColours) {
        for (const auto& c : colours) palette.push_back(c.colour);
        return palette;
    }
    // Median cut: split the box with the widest channel range at the
    // population median of that channel, until there are enough boxes.
    std::vector<Box> boxes{Box{colours}};
    while (static_cast<int>(boxes.size()) < maxColours) {
        int bestBox = -1, bestRange = 0, bestChannel = 0;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            // A one-colour box cannot be split. Histogram colours are distinct, so any larger box
            // has a range of at least 1 and can be chosen.
            if (boxes[i].colours.size() < 2) continue;
            int range = 0;
            const int channel = boxes[i].WidestChannel(&range);
            if (range > bestRange) {
                bestRange = range;
                bestBox = static_cast<int>(i);
                bestChannel = channel;
            }
        }
        if (bestBox < 0) break;
        auto& list = boxes[bestBox].colours;
        std::stable_sort(list.begin(), list.end(), [&](const Counted& a, const Counted& b) {
            const int ca = Channel(a.colour, bestChannel), cb = Channel(b.colour, bestChannel);
            return ca != cb ? ca < cb : Pack(a.colour) < Pack(b.colour);
        });
        std::uint64_t total = 0;
        for (const auto& c : list) total += c.count;
        std::uint64_t running = 0;
        // split is capped at size − 1 so the upper box is never empty, and it stops at the first
        // colour where the running count reaches half. With counts 5, 1, 1 (total 7), 10 ≥ 7 after
        // the first, so split = 1 and the 5 stands alone.
        std::size_t split = 1;
        for (std::size_t i = 0; i + 1 < list.size(); ++i) {
            running += list[i].count;
            split = i + 1;
            if (running * 2 >= total) break;
        }
        Box upper{std::vector<Counted>(list.begin() + static_cast<long>(split), list.end())};
        list.resize(split);
        boxes.push_back(std::move(upper));
    }
    for (const auto& box : boxes) palette.push_back(box.Mean());
    return palette;
}

IndexedPicture QuantiseAdaptive(const Raster& picture, int maxColours, std::optional<Rect> kept,
                                int keptColours, const std::vector<Rgb>* groundSample) {
    std::vector<Rgb> inside, outside;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            (kept && kept->Contains(x, y) ? inside : outside).push_back(picture.At(x, y));

    IndexedPicture out;
    std::size_t insideEnd = 0;
    if (kept) {
        out.palette = AdaptivePalette(inside, keptColours);
        insideEnd = out.palette.size();
    }
    // A fixed share for the rest, whatever the kept part used.
    const int restColours = kept ? maxColours - keptColours : maxColours;
    // When given, the ground sample picks the rest of the palette instead of the pixels outside
    // the rectangle; those pixels are still the ones mapped to it below.
    const auto rest = AdaptivePalette(groundSample ? *groundSample : outside, restColours);
    out.palette.insert(out.palette.end(), rest.begin(), rest.end());
    if (static_cast<int>(out.palette.size()) > maxColours) throw std::logic_error("palette too large");

    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            const bool in = kept && kept->Contains(x, y);
            // insideEnd splits the palette, so a pixel inside the rectangle never takes a ground
            // colour and a ground pixel never takes a kept one. With no rectangle, insideEnd is 0
            // and every pixel searches the whole palette.
            const int index = in ? Nearest(out.palette, picture.At(x, y), 0, insideEnd)
                                 : Nearest(out.palette, picture.At(x, y), insideEnd, out.palette.size());
            out.indices.push_back(static_cast<std::uint8_t>(index));
        }
    return out;
}

}  // namespace picturegen
