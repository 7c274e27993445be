/*
 * Paints national flags at 28 x 16 pixels with cairo and sets them on the help page's felt.
 * DrawFlag looks up a painter function by exact country name, runs it on a fresh canvas and throws
 * invalid_argument for an unknown name. Each painter lays a full background first and then draws
 * its emblems over it. DrawFlagPicture takes a felt ground, shadowed only when the button is up,
 * and copies the flag onto the up or down rectangle. FlagGroundColours gathers the ground pixels
 * outside the flag for both states.
 */
#include "Flags.h"

#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>

#include "Felt.h"

namespace picturegen {
namespace {

// The flag size in pixels, the same as the canvas DrawFlag creates. Every painter draws in these
// coordinates.
constexpr double kW = 28, kH = 16;

void Fill(cairo_t* cr, Rgb colour) {
    SetSource(cr, colour);
    cairo_fill(cr);
}

void Rectangle(cairo_t* cr, double x, double y, double w, double h, Rgb colour) {
    cairo_rectangle(cr, x, y, w, h);
    Fill(cr, colour);
}

void HorizontalBands(cairo_t* cr, std::initializer_list<Rgb> colours) {
    // Sixteen pixels split three ways gives bands of about 5.33 pixels, so the band edges fall
    // between pixel rows.
    const double band = kH / static_cast<double>(colours.size());
    double y = 0;
    for (Rgb c : colours) {
        Rectangle(cr, 0, y, kW, band, c);
        y += band;
    }
}

void VerticalBands(cairo_t* cr, std::initializer_list<Rgb> colours) {
    const double band = kW / static_cast<double>(colours.size());
    double x = 0;
    for (Rgb c : colours) {
        Rectangle(cr, x, 0, band, kH, c);
        x += band;
    }
}

// A Nordic cross from a flag of `units` wide by `unitsHigh` high, with the
// vertical arm from `armLeft` and arms `arm` units wide.
void NordicCross(cairo_t* cr, double units, double unitsHigh, double armLeft, double arm, Rgb colour) {
    // Converts flag units to pixels. For Sweden (16 by 10 units, arm 2, left edge 5), sx = 1.75
    // and sy = 1.6, so the vertical arm is 3.5 pixels wide at x = 8.75. The horizontal arm is 3.2
    // pixels high, starting at armTop 4, which is y = 6.4.
    const double sx = kW / units, sy = kH / unitsHigh;
    const double armTop = (unitsHigh - arm) / 2;
    Rectangle(cr, armLeft * sx, 0, arm * sx, kH, colour);
    Rectangle(cr, 0, armTop * sy, kW, arm * sy, colour);
}

void Star(cairo_t* cr, double cx, double cy, double r, double rotation, Rgb colour) {
    // The inner vertices sit at 0.382 of the outer radius.
    const double inner = r * 0.382;
    for (int i = 0; i < 10; ++i) {
        // Ten vertices 36 degrees apart start straight up, turned by `rotation`. Even indices are
        // the points of the star and odd ones the inner corners.
        const double a = rotation - M_PI / 2 + i * M_PI / 5;
        const double rr = i % 2 == 0 ? r : inner;
        if (i == 0)
            cairo_move_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
        else
            cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
    }
    cairo_close_path(cr);
    Fill(cr, colour);
}

void Sweden(cairo_t* cr) {
    Rectangle(cr, 0, 0, kW, kH, {0, 106, 167});
    NordicCross(cr, 16, 10, 5, 2, {254, 204, 0});
}

void UnitedKingdom(cairo_t* cr) {
    const Rgb blue{1, 33, 105}, red{200, 16, 46}, white{255, 255, 255};
    Rectangle(cr, 0, 0, kW, kH, blue);
    cairo_save(cr);
    // Works in a 60 by 30 grid. The x scale is 28/60 and the y scale 16/30, so the line widths
    // below are stretched differently along each axis.
    cairo_scale(cr, kW / 60, kH / 30);
    // White saltire, then the red one, counterchanged: thin and set off the
    // diagonal, clockwise.
    cairo_set_line_width(cr, 6);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 60, 30);
    cairo_move_to(cr, 60, 0);
    cairo_line_to(cr, 0, 30);
    SetSource(cr, white);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 2);
    SetSource(cr, red);
    // Each red stroke runs from a corner to the centre, shifted off the diagonal by o or 2 * o in
    // grid units.
    const double o = 1.0;  // offset of the red from the diagonal
    cairo_move_to(cr, 0, 0 + o);
    cairo_line_to(cr, 30, 15 + o);
    cairo_move_to(cr, 60, 30 - o);
    cairo_line_to(cr, 30, 15 - o);
    cairo_move_to(cr, 60 - 2 * o, 0);
    cairo_line_to(cr, 30 - 2 * o, 15);
    cairo_move_to(cr, 0 + 2 * o, 30);
    cairo_line_to(cr, 30 + 2 * o, 15);
    cairo_stroke(cr);
    // Restores the pixel scale before drawing the cross, so its sizes below are converted by sx
    // and sy by hand.
    cairo_restore(cr);
    // The cross of St George edged in white.
    const double sx = kW / 60, sy = kH / 30;
    Rectangle(cr, 25 * sx, 0, 10 * sx, kH, white);
    Rectangle(cr, 0, 10 * sy, kW, 10 * sy, white);
    Rectangle(cr, 27 * sx, 0, 6 * sx, kH, red);
    Rectangle(cr, 0, 12 * sy, kW, 6 * sy, red);
}

void Finland(cairo_t* cr) {
    Rectangle(cr, 0, 0, kW, kH, {255, 255, 255});
    NordicCross(cr, 18, 11, 5, 3, {0, 47, 108});
    // The state flag's arms where the arms of the cross meet: red, gold lion.
    const double cx = (5 + 1.5) * kW / 18, cy = kH / 2;
    // A 4 x 4 red square with a 2 x 2 gold square inside, both centred on that point.
    Rectangle(cr, cx - 2, cy - 2, 4, 4, {200, 16, 46});
    Rectangle(cr, cx - 1, cy - 1, 2, 2, {255, 204, 0});
}

void France(cairo_t* cr) { VerticalBands(cr, {{0, 38, 84}, {255, 255, 255}, {237, 41, 57}}); }
void Russia(cairo_t* cr) { HorizontalBands(cr, {{255, 255, 255}, {0, 57, 166}, {213, 43, 30}}); }
void Hungary(cairo_t* cr) { HorizontalBands(cr, {{205, 42, 62}, {255, 255, 255}, {67, 111, 77}}); }
void Italy(cairo_t* cr) { VerticalBands(cr, {{0, 146, 70}, {255, 255, 255}, {206, 43, 55}}); }
void Germany(cairo_t* cr) { HorizontalBands(cr, {{0, 0, 0}, {221, 0, 0}, {255, 206, 0}}); }

void Egypt(cairo_t* cr) {
    HorizontalBands(cr, {{206, 17, 38}, {255, 255, 255}, {0, 0, 0}});
    // The eagle, reduced to its outline: wings, body and shield in gold.
    const Rgb gold{192, 147, 0};
    const double cx = kW / 2, cy = kH / 2;
    cairo_move_to(cr, cx - 3, cy - 1.5);
    cairo_line_to(cr, cx, cy - 2.5);
    cairo_line_to(cr, cx + 3, cy - 1.5);
    cairo_line_to(cr, cx + 1.5, cy + 2.5);
    cairo_line_to(cr, cx - 1.5, cy + 2.5);
    cairo_close_path(cr);
    Fill(cr, gold);
    Rectangle(cr, cx - 0.5, cy - 3, 1, 1, gold);
}

void Japan(cairo_t* cr) {
    Rectangle(cr, 0, 0, kW, kH, {255, 255, 255});
    // The disc's radius is 0.3 of the height, which is 4.8 pixels.
    cairo_arc(cr, kW / 2, kH / 2, kH * 0.3, 0, 2 * M_PI);
    Fill(cr, {188, 0, 45});
}

void Israel(cairo_t* cr) {
    const Rgb blue{0, 56, 184};
    Rectangle(cr, 0, 0, kW, kH, {255, 255, 255});
    // The flag is 160 units high, so each unit is 0.1 pixel. The stripes lie at y 1.5..4 and
    // 12..14.5.
    const double sy = kH / 160;
    Rectangle(cr, 0, 15 * sy, kW, 25 * sy, blue);
    Rectangle(cr, 0, 120 * sy, kW, 25 * sy, blue);
    // Two interlaced triangles, outlined.
    const double cx = kW / 2, cy = kH / 2, r = 3.6;
    SetSource(cr, blue);
    cairo_set_line_width(cr, 0.9);
    for (int t = 0; t < 2; ++t) {
        for (int i = 0; i < 3; ++i) {
            // Adding pi for t = 1 points the second triangle down. Both triangles stay in one path
            // and are stroked together below.
            const double a = -M_PI / 2 + t * M_PI + i * 2 * M_PI / 3;
            if (i == 0)
                cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
            else
                cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        }
        cairo_close_path(cr);
    }
    cairo_stroke(cr);
}

void China(cairo_t* cr) {
    const Rgb yellow{255, 222, 0};
    Rectangle(cr, 0, 0, kW, kH, {238, 28, 37});
    // On a grid of 30 x 20: the large star at (5, 5), the small ones turned
    // towards it.
    const double sx = kW / 30, sy = kH / 20, s = std::min(sx, sy);
    Star(cr, 5 * sx, 5 * sy, 3 * s * 1.1, 0, yellow);
    for (auto [gx, gy] : {std::pair{10.0, 2.0}, {12.0, 4.0}, {12.0, 7.0}, {10.0, 9.0}}) {
        // A star's first point lies at rotation minus pi/2, so adding pi/2 to the bearing makes
        // that point aim at the large star.
        const double angle = std::atan2((5 - gy) * sy, (5 - gx) * sx) + M_PI / 2;
        Star(cr, gx * sx, gy * sy, 1.2 * s * 1.1, angle, yellow);
    }
}

void SouthKorea(cairo_t* cr) {
    const Rgb red{205, 46, 58}, blue{0, 71, 160}, black{0, 0, 0};
    Rectangle(cr, 0, 0, kW, kH, {255, 255, 255});
    const double cx = kW / 2, cy = kH / 2, r = kH / 4;
    // The taegeuk, red above and blue below, its dividing line an S that
    // runs from the upper left down to the lower right.
    const double tilt = std::atan2(2.0, 3.0);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, tilt);
    // With y pointing down, the arc from pi to 2 pi is the upper half. The two half-size circles
    // that follow, red on the left and blue on the right, draw the S-shaped dividing line. Filling
    // after each arc keeps the shapes separate.
    cairo_arc(cr, 0, 0, r, M_PI, 2 * M_PI);
    Fill(cr, red);
    cairo_arc(cr, 0, 0, r, 0, M_PI);
    Fill(cr, blue);
    cairo_arc(cr, -r / 2, 0, r / 2, 0, 2 * M_PI);
    Fill(cr, red);
    cairo_arc(cr, r / 2, 0, r / 2, 0, 2 * M_PI);
    Fill(cr, blue);
    cairo_restore(cr);
    // The four trigrams, each three bars, whole or broken, at the corners,
    // turned to face the centre.
    struct Trigram {
        double dx, dy;
        bool whole[3];
    };
    const Trigram trigrams[] = {
        {-1, -1, {true, true, true}},     // heaven, upper left
        {1, 1, {false, false, false}},    // earth, lower right
        {1, -1, {false, true, false}},    // water, upper right
        {-1, 1, {true, false, true}},     // fire, lower left
    };
    // hypot(14, 8) is about 16.12, which puts each trigram's centre about 7.27 pixels from the
    // middle.
    const double dist = 0.42 * std::hypot(kW / 2, kH / 2) + 0.5;
    const double diag = std::atan2(kH, kW);
    for (const auto& t : trigrams) {
        // The direction (dx cos diag, dy sin diag) is parallel to (dx kW, dy kH), so each trigram
        // sits on a diagonal of the flag.
        const double angle = std::atan2(t.dy * std::sin(diag), t.dx * std::cos(diag));
        const double tx = cx + dist * std::cos(angle), ty = cy + dist * std::sin(angle);
        cairo_save(cr);
        cairo_translate(cr, tx, ty);
        // The extra quarter turn lays the bars across the line to the centre.
        cairo_rotate(cr, angle + M_PI / 2);
        for (int bar = 0; bar < 3; ++bar) {
            // The bars' tops fall at -1.8, -0.45 and 0.9, each bar 0.9 high with a 0.45 gap
            // between them. A broken bar is two pieces of 1.9 with a 0.6 gap.
            const double y = (bar - 1) * 1.35 - 0.45;
            if (t.whole[bar]) {
                cairo_rectangle(cr, -2.2, y, 4.4, 0.9);
            } else {
                cairo_rectangle(cr, -2.2, y, 1.9, 0.9);
                cairo_rectangle(cr, 0.3, y, 1.9, 0.9);
            }
        }
        // One fill covers all rectangles of the trigram added since the last fill.
        Fill(cr, black);
        cairo_restore(cr);
    }
}

void Spain(cairo_t* cr) {
    const Rgb red{170, 21, 27}, yellow{241, 191, 0};
    // Red 4, yellow 8 and red 4 fill the 16 rows exactly.
    Rectangle(cr, 0, 0, kW, 4, red);
    Rectangle(cr, 0, 4, kW, 8, yellow);
    Rectangle(cr, 0, 12, kW, 4, red);
    // The arms, small, towards the hoist: a crowned shield between pillars.
    Rectangle(cr, 6, 6, 1, 5, {160, 160, 160});
    Rectangle(cr, 12, 6, 1, 5, {160, 160, 160});
    Rectangle(cr, 7.5, 5, 4, 1.5, {200, 150, 0});
    cairo_move_to(cr, 7.5, 6.5);
    cairo_line_to(cr, 11.5, 6.5);
    cairo_line_to(cr, 11.5, 9.5);
    cairo_curve_to(cr, 11.5, 10.8, 7.5, 10.8, 7.5, 9.5);
    cairo_close_path(cr);
    Fill(cr, {173, 21, 25});
    Rectangle(cr, 9.5, 6.5, 2, 2, {240, 220, 200});
}

}  // namespace

Raster DrawFlag(const std::string& country) {
    // The static map is built on the first call only. Lookup is an exact, case-sensitive match on
    // the name.
    static const std::map<std::string, std::function<void(cairo_t*)>> kPainters = {
        {"Sweden", Sweden}, {"United Kingdom", UnitedKingdom}, {"Finland", Finland},
        {"France", France}, {"Russia", Russia},               {"Hungary", Hungary},
        {"Egypt", Egypt},   {"Italy", Italy},                 {"Germany", Germany},
        {"Japan", Japan},   {"Israel", Israel},               {"China", China},
        {"South Korea", SouthKorea}, {"Spain", Spain},
    };
    const auto painter = kPainters.find(country);
    if (painter == kPainters.end()) throw std::invalid_argument("no flag for " + country);
    Canvas canvas(28, 16);
    painter->second(canvas.Cr());
    return canvas.ToRaster();
}

namespace {

// Every flag lies on the same felt: the help page's, where the flag row begins.
Raster FlagGround(bool pressed) {
    Raster ground = FeltPatch(kFlagPictureWidth, kFlagPictureHeight, kHelpFelt);
    // Only the up state gets a shadow. It is moved 4 pixels right and down, blurred by 1.3 pixels
    // and reaches 30 percent brightness at its darkest.
    if (!pressed) CastShadow(ground, kFlagUpRect, 4, 4, 1.3, 0.3);
    return ground;
}

}  // namespace

Raster DrawFlagPicture(const std::string& country, bool pressed) {
    Raster picture = FlagGround(pressed);
    // The down rectangle lies 2 pixels right and down from the up one, at (11, 8) rather than (9,
    // 6).
    const Rect place = pressed ? kFlagDownRect : kFlagUpRect;
    picture.Blit(DrawFlag(country), place.x, place.y);
    return picture;
}

std::vector<Rgb> FlagGroundColours() {
    std::vector<Rgb> colours;
    // Each state adds 48 * 29 - 28 * 16 = 944 pixels, 1888 in all. Repeated colours are kept.
    for (bool pressed : {false, true}) {
        const Raster ground = FlagGround(pressed);
        const Rect flag = pressed ? kFlagDownRect : kFlagUpRect;
        for (int y = 0; y < ground.Height(); ++y)
            for (int x = 0; x < ground.Width(); ++x)
                if (!flag.Contains(x, y)) colours.push_back(ground.At(x, y));
    }
    return colours;
}

}  // namespace picturegen
