// Writes the loading picture, the simple menu screens, the online screen's pictures
// and the window icon.
#include "scenes/Menus.h"

#include <cmath>
#include <optional>
#include <string>

#include "content/ShipTable.h"
#include "content/frames/CreditsMenuFrames.h"
#include "content/frames/InstructionsMenuFrames.h"
#include "content/frames/LoadingMenuFrames.h"
#include "content/frames/MainMenuFrames.h"
#include "content/frames/OnlineMenuFrames.h"
#include "content/frames/OptionsMenuFrames.h"
#include "content/frames/SplashMenuFrames.h"
#include "core/AnimationFile.h"
#include "core/Canvas.h"
#include "core/Fonts.h"
#include "core/Paint.h"
#include "scenes/FrameWriter.h"
#include "scenes/IconArt.h"
#include "scenes/MenuArt.h"
#include "scenes/Sky.h"
#include "ships/ShipArt.h"

namespace datagen {

namespace {

// Draws and writes the menu screens' pictures. Each writer but the icon's opens one AnimationFile,
// adds its frames range by range through drawing callbacks, and returns what finish reports for
// the expected frame count. Screens made of just a backdrop and perhaps a row marker share
// writeBackdropFile and differ in the mood, planet and scenery they hand it; loading, splash and
// main menu paint their own scenes. The scenes switch between virtual sky coordinates, set by
// applyView, and output pixels, which planets, ships and titles are drawn in. writeMenus runs all
// the writers and joins their results.
constexpr int STILL_MS = 100; // menu pictures are never erased; the delay only paces animations

// The main menu's band is seen through a 966 px window while two copies of it
// scroll; it loops without a seam when it is 2950 px wide.
constexpr int BAND_WIDTH_PX = 2950;
constexpr int BAND_HEIGHT_PX = 200;
// At this scale the band's 2950 x 200 px show 5900 x 400 units of virtual sky.
constexpr double BAND_SKY_SCALE = 0.5;
constexpr int TITLE_WIDTH_PX = 780;
constexpr int TITLE_HEIGHT_PX = 150;
constexpr double TITLE_SIZE_PX = 100.0;
constexpr int TITLE_BACK_WIDTH_PX = 860;
constexpr int TITLE_BACK_HEIGHT_PX = 170;
constexpr int TITLE_BACK_ALPHA = 185;
// Entries are 53 px apart on the smallest screen (800 x 600).
constexpr int ENTRY_WIDTH_PX = 520;
// One pixel less than the 53 px spacing, so neighbouring entries do not overlap there.
constexpr int ENTRY_HEIGHT_PX = 52;
constexpr double ENTRY_BAR_HALF_HEIGHT_PX = 21.0;
// How far in from each end the highlight bar's pointed ends begin.
constexpr double ENTRY_BAR_POINT_PX = 26.0;
constexpr double ENTRY_TEXT_PX = 30.0;
constexpr int MARKER_SIZE_PX = 56;
constexpr int ICON_SIZE_PX = 32;

// The loading picture's planet: a flat horizon high enough that the
// "Loading..." text and the bar near the bottom always lie on its night side.
constexpr double HORIZON_CENTRE_Y = 3200.0;
// Centre less radius puts the top of the rim at y 600. The night gradient starts there and the two
// glows sit at 612 and 622, so a moved horizon must take them along.
constexpr double HORIZON_RADIUS = 2600.0;

const Colour CYAN = hexColour(0x0096c8);
const Colour CYAN_LIGHT = hexColour(0x7fe4ff);

// The online screen's two worlds, far apart: the home world low on the left, drawn
// as the backdrop's planet, and a small one high on the right, with a signal arcing
// between them (virtual sky coordinates).
constexpr double HOME_WORLD_X = 330.0;
constexpr double HOME_WORLD_Y = 830.0;
constexpr double HOME_WORLD_RADIUS = 190.0;
constexpr double FAR_WORLD_X = 1195.0;
constexpr double FAR_WORLD_Y = 265.0;
constexpr double FAR_WORLD_RADIUS = 48.0;
// How far the signal's arc bows out from the straight line between the worlds.
constexpr double LINK_BOW = 170.0;
constexpr int LINK_PULSES = 9;
constexpr int LINK_WAVES = 3;
const Colour SIGNAL = hexColour(0x7affd8);

void
paintHorizonScene(cairo_t* cr, int width, int height)
{
    const SkyView view = coverView(width, height);
    SkyStyle style{hexColour(0x040712), hexColour(0x0a1020),
                   {CloudLayer{71, 320.0, hexColour(0x2a7ab8), hexColour(0x0a1e3c), 0.5, 0.5, 0.9,
                               CloudShape::Band, 800.0, 560.0, -8.0, 330.0},
                    CloudLayer{72, 200.0, hexColour(0xb85a9a), hexColour(0x2a0c28), 0.35, 0.35, 1.0,
                               CloudShape::Blob, 1180.0, 300.0, 0.0, 420.0}},
                   0.35, 73, 0.3, 0.0};
    paintClouds(cr, view, style);
    cairo_save(cr);
    applyView(cr, view);
    Random random(0x10AD);
    paintStars(cr, random, 1500, 0.9);
    // Painted before the planet, whose disc then covers the lower part, so the light seems to come
    // from behind the horizon.
    glow(cr, 800.0, 612.0, 260.0, hexColour(0x6ac8ff, 0.5));
    cairo_restore(cr);
    paintPlanet(cr, view,
                Planet{PlanetKind::Terran, 0x40A1, 800.0, HORIZON_CENTRE_Y, HORIZON_RADIUS, hexColour(0x5a7a5a), hexColour(0x22362a),
                       hexColour(0x6ac8ff, 1.0), 0.0, -1.0, false, Colour{}, 0.0});
    cairo_save(cr);
    applyView(cr, view);
    // The night side below the lit rim keeps the "Loading..." text and bar readable.
    cairo_arc(cr, 800.0, HORIZON_CENTRE_Y, HORIZON_RADIUS + 1.0, 0.0, 2.0 * PI);
    // Full strength is reached in steps: clear at y 600, 0.75 at 656 and 0.97 from 760 down. The
    // path is the planet's own circle, one unit larger so no lit edge is left, and the sky around
    // it stays as it was.
    cairo_pattern_t* night = cairo_pattern_create_linear(0.0, 600.0, 0.0, 760.0);
    addStop(night, 0.0, Colour{0.0, 0.0, 0.0, 0.0});
    addStop(night, 0.35, Colour{0.01, 0.02, 0.04, 0.75});
    addStop(night, 1.0, Colour{0.01, 0.02, 0.04, 0.97});
    cairo_set_source(cr, night);
    cairo_fill(cr);
    cairo_pattern_destroy(night);
    // Goes on after the night side, which would otherwise dim this bright spot on the rim.
    glow(cr, 800.0, 622.0, 90.0, hexColour(0xffffff, 0.9));
    cairo_restore(cr);
}

// Moves first, then turns and scales, so both act about the ship's own origin and (x, y) stays
// where the ship lands. Angles are in radians and positive ones turn clockwise on the screen, as y
// grows downward.
void
drawShipAt(cairo_t* cr, int shipIndex, double x, double y, double scale, double angle, int thrust)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_scale(cr, scale, scale);
    ShipPose pose;
    pose.thrust = thrust;
    drawShip(cr, shipIndex, pose);
    cairo_restore(cr);
}

bool
writeLoading(const std::string& root, const std::string& sheetDir)
{
    using namespace frames::loading_menu;
    AnimationFile file(root, "Data/Menu/Loading/LoadingMenu.dat");
    file.beginRange(PICTURE, "PICTURE");
    addOpaqueFrame(file, MENU_WIDTH_PX, MENU_HEIGHT_PX, frameName("LoadingMenu", PICTURE.first, ".jpg"), STILL_MS,
                   [](cairo_t* cr, double width, double height) {
                       paintHorizonScene(cr, static_cast<int>(width), static_cast<int>(height));
                       // Ships and title are placed from the middle of the picture, the part that
                       // smaller screens still show. The angles -0.3 and PI + 0.3 mirror each
                       // other across the vertical centre line.
                       drawShipAt(cr, content::VALKYRIE, width / 2.0 - 300.0, height / 2.0 - 20.0, 3.0, -0.3, 1);
                       drawShipAt(cr, content::TORCH, width / 2.0 + 300.0, height / 2.0 - 20.0, 3.0, PI + 0.3, 2);
                       drawTitleLogo(cr, width / 2.0, height / 2.0 - 210.0, 130.0);
                   });
    file.endRange(PICTURE, "PICTURE");
    return file.finish(sheetDir, FRAME_COUNT);
}

bool
writeSplash(const std::string& root, const std::string& sheetDir)
{
    using namespace frames::splash_menu;
    AnimationFile file(root, "Data/Menu/Splash/SplashMenu.dat");
    file.beginRange(PICTURE, "PICTURE");
    addOpaqueFrame(file, MENU_WIDTH_PX, MENU_HEIGHT_PX, frameName("SplashMenu", PICTURE.first, ".jpg"), STILL_MS,
                   [](cairo_t* cr, double width, double height) {
                       const SkyView view = coverView(static_cast<int>(width), static_cast<int>(height));
                       SkyStyle style{hexColour(0x020308), hexColour(0x04050c),
                                      {CloudLayer{81, 260.0, hexColour(0x3a4aa8), hexColour(0x0a0e2a), 0.45, 0.35,
                                                  1.0, CloudShape::Blob, 800.0, 430.0, 0.0, 520.0}},
                                      0.3, 82, 0.6, 0.0};
                       paintClouds(cr, view, style);
                       cairo_save(cr);
                       applyView(cr, view);
                       Random random(0x5A1A);
                       paintStars(cr, random, 900, 0.7);
                       // An eclipse: the corona behind a dark world.
                       const double cx = 800.0;
                       const double cy = 430.0;
                       glow(cr, cx, cy, 420.0, hexColour(0x4aa0ff, 0.55));
                       glow(cr, cx, cy, 290.0, hexColour(0xc8ecff, 0.8));
                       // A generator of its own keeps the rays the same when the number of stars
                       // changes.
                       Random rays(0xC0A0);
                       cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                       for (int i = 0; i < 90; ++i) {
                           double a = rays.range(0.0, 2.0 * PI);
                           double length = rays.range(30.0, 150.0);
                           cairo_set_line_width(cr, rays.range(1.0, 3.0));
                           setColour(cr, hexColour(0xd8f2ff, rays.range(0.1, 0.35)));
                           // The rays start at 205, inside the disc of radius 208 painted over
                           // them next, so their rounded inner ends are hidden. They reach out to
                           // between 235 and 355.
                           cairo_move_to(cr, cx + std::cos(a) * 205.0, cy + std::sin(a) * 205.0);
                           cairo_line_to(cr, cx + std::cos(a) * (205.0 + length), cy + std::sin(a) * (205.0 + length));
                           cairo_stroke(cr);
                       }
                       setColour(cr, hexColour(0x010204));
                       cairo_arc(cr, cx, cy, 208.0, 0.0, 2.0 * PI);
                       cairo_fill(cr);
                       cairo_set_line_width(cr, 3.0);
                       setColour(cr, hexColour(0xffffff, 0.9));
                       cairo_arc(cr, cx, cy, 209.0, PI * 0.95, PI * 1.6);
                       cairo_stroke(cr);
                       cairo_restore(cr);
                       // At 1024 px high the title sits at 762 and the text at 857, both within
                       // the 720 px middle that ends at 872.
                       drawTitleLogo(cr, width / 2.0, height / 2.0 + 250.0, 96.0);
                       textCentred(cr, sansFace(), 26.0, "Two pilots. One arena. No retreat.", width / 2.0,
                                   height / 2.0 + 345.0, hexColour(0x9cc8e0));
                   });
    file.endRange(PICTURE, "PICTURE");
    return file.finish(sheetDir, FRAME_COUNT);
}

void
paintBand(cairo_t* cr)
{
    const SkyView view{BAND_WIDTH_PX, BAND_HEIGHT_PX, BAND_SKY_SCALE, 0.0, -600.0 * BAND_SKY_SCALE};
    // 5900 units, the whole width of the picture. Clouds and stars repeat after this distance,
    // which lets the right end run on into the left one.
    const double period = BAND_WIDTH_PX / BAND_SKY_SCALE;
    SkyStyle style{hexColour(0x050814), hexColour(0x060914),
                   {CloudLayer{91, 320.0, hexColour(0x2a86c4), hexColour(0x081c3a), 0.5, 0.6, 0.9,
                               CloudShape::Band, 0.0, 800.0, 0.0, 160.0},
                    CloudLayer{92, 240.0, hexColour(0xc0508e), hexColour(0x2a0a24), 0.35, 0.45, 1.1,
                               CloudShape::Everywhere, 0.0, 0.0, 0.0, 1.0},
                    CloudLayer{93, 180.0, hexColour(0xe0b46a), hexColour(0x2a1a08), 0.2, 0.3, 1.0,
                               CloudShape::Everywhere, 0.0, 0.0, 0.0, 1.0}},
                   0.35, 94, 0.0, period};
    paintClouds(cr, view, style);
    cairo_save(cr);
    applyView(cr, view);
    Random random(0xBA4D);
    paintStars(cr, random, 5200, 0.95, period);
    cairo_restore(cr);
    // Planets are not given the period, so they must stay clear of both ends or the seam would cut
    // them. These three land near x 700, 1575 and 2350 px.
    paintPlanet(cr, view,
                Planet{PlanetKind::Gas, 0x9A1, 1400.0, 790.0, 120.0, hexColour(0xe0b888), hexColour(0x7a4a2a),
                       hexColour(0xffd8a0, 0.5), -0.8, -0.4, true, hexColour(0xe8d0b0, 0.6), -14.0});
    paintPlanet(cr, view,
                Planet{PlanetKind::Ice, 0x9A2, 3150.0, 740.0, 42.0, hexColour(0xe8f4ff), hexColour(0x7a9cc0),
                       hexColour(0xa8e0ff, 0.6), -0.9, -0.2, false, Colour{}, 0.0});
    paintPlanet(cr, view,
                Planet{PlanetKind::Molten, 0x9A3, 4700.0, 850.0, 75.0, hexColour(0xff7a24), hexColour(0x2a1410),
                       hexColour(0xff5a22, 0.5), -0.7, -0.6, false, Colour{}, 0.0});
    // Soft top and bottom edges over the black screen.
    cairo_pattern_t* fade = cairo_pattern_create_linear(0.0, 0.0, 0.0, BAND_HEIGHT_PX);
    // The middle from 36 to 164 px stays untouched; the outer 36 px on each side run to full
    // black.
    addStop(fade, 0.0, Colour{0.0, 0.0, 0.0, 1.0});
    addStop(fade, 0.18, Colour{0.0, 0.0, 0.0, 0.0});
    addStop(fade, 0.82, Colour{0.0, 0.0, 0.0, 0.0});
    addStop(fade, 1.0, Colour{0.0, 0.0, 0.0, 1.0});
    cairo_set_source(cr, fade);
    cairo_paint(cr);
    cairo_pattern_destroy(fade);
}

void
drawEntry(cairo_t* cr, double cx, double cy, const std::string& label, bool highlighted)
{
    const double halfWidth = ENTRY_WIDTH_PX / 2.0 - 6.0;
    const double halfHeight = ENTRY_BAR_HALF_HEIGHT_PX;
    if (highlighted) {
        cairo_move_to(cr, cx - halfWidth, cy);
        cairo_line_to(cr, cx - halfWidth + ENTRY_BAR_POINT_PX, cy - halfHeight);
        cairo_line_to(cr, cx + halfWidth - ENTRY_BAR_POINT_PX, cy - halfHeight);
        cairo_line_to(cr, cx + halfWidth, cy);
        cairo_line_to(cr, cx + halfWidth - ENTRY_BAR_POINT_PX, cy + halfHeight);
        cairo_line_to(cr, cx - halfWidth + ENTRY_BAR_POINT_PX, cy + halfHeight);
        cairo_close_path(cr);
        cairo_pattern_t* bar = cairo_pattern_create_linear(cx - halfWidth, 0.0, cx + halfWidth, 0.0);
        addStop(bar, 0.0, hexColour(0x03121e));
        addStop(bar, 0.5, hexColour(0x0a5a84));
        addStop(bar, 1.0, hexColour(0x03121e));
        cairo_set_source(cr, bar);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(bar);
        cairo_set_line_width(cr, 2.0);
        setColour(cr, CYAN_LIGHT);
        cairo_stroke(cr);
        for (int side = -1; side <= 1; side += 2) {
            for (int i = 0; i < 2; ++i) {
                // The arrow heads lie 202 and 190 px from the centre with their tips towards the
                // label; side mirrors them. All four gather in one path, which the stroke after
                // the loops draws in one go.
                double x = cx + side * (halfWidth - 52.0 - i * 12.0);
                cairo_move_to(cr, x + side * 8.0, cy - 9.0);
                cairo_line_to(cr, x, cy);
                cairo_line_to(cr, x + side * 8.0, cy + 9.0);
            }
        }
        cairo_set_line_width(cr, 3.0);
        setColour(cr, CYAN_LIGHT);
        cairo_stroke(cr);
        textCentred(cr, displayFace(), ENTRY_TEXT_PX, label, cx + 2.0, cy + 2.0, hexColour(0x021018));
        textCentred(cr, displayFace(), ENTRY_TEXT_PX, label, cx, cy, hexColour(0xffffff));
        return;
    }
    for (int side = -1; side <= 1; side += 2) {
        double x = cx + side * (halfWidth - 40.0);
        cairo_move_to(cr, x, cy - 5.0);
        cairo_line_to(cr, x + 5.0, cy);
        cairo_line_to(cr, x, cy + 5.0);
        cairo_line_to(cr, x - 5.0, cy);
        cairo_close_path(cr);
    }
    setColour(cr, hexColour(0x2f6a8a));
    cairo_fill(cr);
    textCentred(cr, displayFace(), ENTRY_TEXT_PX, label, cx + 2.0, cy + 2.0, hexColour(0x01060a));
    textCentred(cr, displayFace(), ENTRY_TEXT_PX, label, cx, cy, hexColour(0x7fa6c0));
}

struct MenuEntry {
    FrameRange frames;
    const char* name;
    const char* label;
};

// The entry's two frames: as it normally shows, then highlighted.
void
writeEntry(AnimationFile& file, const MenuEntry& entry)
{
    file.writeRange(entry.frames, entry.name, [&] {
        for (int frame = entry.frames.first; frame <= entry.frames.last; ++frame) {
            // Tested against last, so a range of a single frame would hold just the highlighted
            // look.
            const bool highlighted = frame == entry.frames.last;
            addKeyedFrame(file, ENTRY_WIDTH_PX, ENTRY_HEIGHT_PX, frameName("MainMenu", frame), STILL_MS,
                          [&entry, highlighted](cairo_t* cr, double cx, double cy) {
                              drawEntry(cr, cx, cy, entry.label, highlighted);
                          });
        }
    });
}

bool
writeMainMenu(const std::string& root, const std::string& sheetDir)
{
    using namespace frames::main_menu;
    AnimationFile file(root, "Data/Menu/Main/MainMenu.dat");
    file.writeRange(BAND, "BAND", [&] {
        addOpaqueFrame(file, BAND_WIDTH_PX, BAND_HEIGHT_PX, frameName("MainMenu", BAND.first, ".jpg"), STILL_MS,
                       [](cairo_t* cr, double, double) { paintBand(cr); });
    });
    file.writeRange(TITLE, "TITLE", [&] {
        // Raised by 10 px because the arc hangs lower than the letters rise: it reaches 0.82 of
        // their height below the centre, while their top is at 0.5.
        addKeyedFrame(file, TITLE_WIDTH_PX, TITLE_HEIGHT_PX, frameName("MainMenu", TITLE.first), STILL_MS,
                      [](cairo_t* cr, double cx, double cy) { drawTitleLogo(cr, cx, cy - 10.0, TITLE_SIZE_PX); });
    });
    // Online is not in this list; it is written last, after the title backdrop, so a change to all
    // entries has to cover that call too.
    const MenuEntry firstEntries[] = {{PLAY_ENTRY, "PLAY_ENTRY", "Play"},
                                      {INSTRUCTIONS_ENTRY, "INSTRUCTIONS_ENTRY", "Instructions"},
                                      {OPTIONS_ENTRY, "OPTIONS_ENTRY", "Options"},
                                      {CREDITS_ENTRY, "CREDITS_ENTRY", "Credits"},
                                      {QUIT_ENTRY, "QUIT_ENTRY", "Quit"}};
    for (const MenuEntry& entry : firstEntries) {
        writeEntry(file, entry);
    }
    file.beginRange(TITLE_BACKDROP, "TITLE_BACKDROP");
    addKeyedFrame(
        file, TITLE_BACK_WIDTH_PX, TITLE_BACK_HEIGHT_PX, frameName("MainMenu", TITLE_BACKDROP.first), STILL_MS,
        [](cairo_t* cr, double, double) {
            // This callback works from the picture's top left corner and ignores the centre it is
            // passed. The 4 px margin leaves room for the plate's rim, whose 4 px stroke reaches 2
            // px outside its path.
            drawPanelPlate(cr, 4.0, 4.0, TITLE_BACK_WIDTH_PX - 8.0, TITLE_BACK_HEIGHT_PX - 8.0, 34.0, CYAN);
            for (int side = 0; side < 2; ++side) {
                double x = side == 0 ? 30.0 : TITLE_BACK_WIDTH_PX - 30.0;
                for (int i = 0; i < 3; ++i) {
                    setColour(cr, i == 1 ? CYAN_LIGHT : CYAN);
                    cairo_arc(cr, x, TITLE_BACK_HEIGHT_PX / 2.0 - 18.0 + i * 18.0, 3.5, 0.0, 2.0 * PI);
                    cairo_fill(cr);
                }
            }
        },
        TITLE_BACK_ALPHA);
    file.endRange(TITLE_BACKDROP, "TITLE_BACKDROP");
    // The entry is a temporary that lives until this statement ends, and writeEntry's callbacks
    // hold it by reference, so they must have run by then.
    writeEntry(file, {ONLINE_ENTRY, "ONLINE_ENTRY", "Online"});
    return file.finish(sheetDir, FRAME_COUNT);
}

void
drawMarker(cairo_t* cr, double cx, double cy)
{
    const double r = MARKER_SIZE_PX / 2.0 - 3.0;
    cairo_move_to(cr, cx, cy - r);
    cairo_line_to(cr, cx + r, cy);
    cairo_line_to(cr, cx, cy + r);
    cairo_line_to(cr, cx - r, cy);
    cairo_close_path(cr);
    cairo_pattern_t* face = cairo_pattern_create_radial(cx, cy, 0.0, cx, cy, r);
    addStop(face, 0.0, hexColour(0xffffff));
    addStop(face, 0.35, hexColour(0x6ae0ff));
    addStop(face, 0.8, hexColour(0x0070a0));
    // The stops measure from the centre to the tips. The sides' middles are only 0.71 of that
    // away, so this darkest tone shows near the four tips alone.
    addStop(face, 1.0, hexColour(0x03283c));
    cairo_set_source(cr, face);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(face);
    strokeOutline(cr, 2.0);
    cairo_set_line_width(cr, 2.0);
    setColour(cr, CYAN_LIGHT);
    cairo_move_to(cr, cx, cy - r * 0.62);
    cairo_line_to(cr, cx + r * 0.62, cy);
    cairo_line_to(cr, cx, cy + r * 0.62);
    cairo_line_to(cr, cx - r * 0.62, cy);
    cairo_close_path(cr);
    cairo_stroke(cr);
}

// A screen whose file holds its background and, on a screen of rows to choose from,
// the marker of the chosen row; the game draws its text over them.
struct BackdropFile {
    const char* datPath;
    const char* stem;
    FrameRange background;
    // Empty on screens with nothing to choose; the marker range is then not written at all.
    std::optional<FrameRange> rowMarker;
    // Covers the whole file, so it includes the marker's frame where there is one.
    int frameCount;
};

// Writes the background first and the marker after it, if any. The callbacks hold mood, planet and
// scenery by reference, which is enough as long as they run before this returns.
bool
writeBackdropFile(const std::string& root, const std::string& sheetDir, const BackdropFile& backdrop,
                  const MenuMood& mood, const Planet& planet, const MenuScenery& scenery = {})
{
    AnimationFile file(root, backdrop.datPath);
    file.writeRange(backdrop.background, "BACKGROUND", [&] {
        const std::string image = frameName(backdrop.stem, backdrop.background.first, ".jpg");
        addOpaqueFrame(file, MENU_WIDTH_PX, MENU_HEIGHT_PX, image, STILL_MS,
                       [&mood, &planet, &scenery](cairo_t* cr, double w, double h) {
                           paintMenuBackdrop(cr, static_cast<int>(w), static_cast<int>(h), mood, &planet, scenery);
                       });
    });
    if (backdrop.rowMarker) {
        const FrameRange& marker = *backdrop.rowMarker;
        file.writeRange(marker, "ROW_MARKER", [&] {
            addKeyedFrame(file, MARKER_SIZE_PX, MARKER_SIZE_PX, frameName(backdrop.stem, marker.first), STILL_MS,
                          drawMarker);
        });
    }
    return file.finish(sheetDir, backdrop.frameCount);
}

// The planet sits low on the right, away from the middle, which the mood's calm of 0.9 darkens
// with 0.675 black at its centre for the rows.
bool
writeOptions(const std::string& root, const std::string& sheetDir)
{
    using namespace frames::options_menu;
    return writeBackdropFile(
        root, sheetDir, {"Data/Menu/Options/OptionsMenu.dat", "OptionsMenu", BACKGROUND, ROW_MARKER, FRAME_COUNT},
        MenuMood{0x0F71, hexColour(0x04101a), hexColour(0x1f8a9a), hexColour(0x06222a), CYAN, 0.9},
        Planet{PlanetKind::Gas, 0x0F72, 1330.0, 900.0, 230.0, hexColour(0x8ac8c8), hexColour(0x1a4a5a),
               hexColour(0x80f0ff, 0.6), -0.8, -0.5, false, Colour{}, 0.0});
}

struct Point {
    double x;
    double y;
};

// The point a share t (0..1) along the quadratic curve from a over c to b.
Point
alongCurve(const Point& a, const Point& c, const Point& b, double t)
{
    // The three weights add up to 1. At t 0.5 they are 0.25, 0.5 and 0.25, so the curve goes out
    // half as far as c: with c 170 units off the line, the middle is 85 off.
    const double u = 1.0 - t;
    return Point{u * u * a.x + 2.0 * u * t * c.x + t * t * b.x, u * u * a.y + 2.0 * u * t * c.y + t * t * b.y};
}

// Rings opening from point toward the direction angle, as if sent from there.
void
paintWaves(cairo_t* cr, const Point& point, double angle, double firstRadius)
{
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int wave = 0; wave < LINK_WAVES; ++wave) {
        // With three waves the radii are 14, 30 and 46 for a first radius of 14, and the opacity
        // falls 0.7, 0.52, 0.34. A fifth wave would bring it below 0, so LINK_WAVES cannot grow
        // past 4 without a gentler step.
        const double radius = firstRadius + wave * 16.0;
        cairo_set_line_width(cr, 2.5 - wave * 0.5);
        setColour(cr, withAlpha(SIGNAL, 0.7 - wave * 0.18));
        // Without a new sub-path, cairo would join any current point to the start of the arc with
        // a line.
        cairo_new_sub_path(cr);
        cairo_arc(cr, point.x, point.y, radius, angle - 0.55, angle + 0.55);
        cairo_stroke(cr);
    }
}

// Serves as the online screen's scenery, so it is called after the home world is painted and
// before the middle is darkened. The far world goes first, while cr is still in output pixels; the
// rest is drawn in sky coordinates.
void
paintLink(cairo_t* cr, const SkyView& view)
{
    paintPlanet(cr, view,
                Planet{PlanetKind::Rocky, 0x0A20, FAR_WORLD_X, FAR_WORLD_Y, FAR_WORLD_RADIUS, hexColour(0xd8b080),
                       hexColour(0x5a3a26), hexColour(0xffc890, 0.45), 0.75, -0.55, false, Colour{}, 0.0});
    cairo_save(cr);
    applyView(cr, view);
    const double dx = FAR_WORLD_X - HOME_WORLD_X;
    const double dy = FAR_WORLD_Y - HOME_WORLD_Y;
    // The worlds are 865 across and 565 up from each other, about 1033 apart, which gives the unit
    // vector (0.84, -0.55). They must not share a centre, or the next lines would divide by 0.
    const double length = std::hypot(dx, dy);
    const double ux = dx / length;
    const double uy = dy / length;
    const Point from{HOME_WORLD_X + ux * (HOME_WORLD_RADIUS + 26.0), HOME_WORLD_Y + uy * (HOME_WORLD_RADIUS + 26.0)};
    // The arc starts 216 units from the home world's centre and ends 70 short of the far one's,
    // near (511, 712) and (1136, 303), so it touches neither disc.
    const Point to{FAR_WORLD_X - ux * (FAR_WORLD_RADIUS + 22.0), FAR_WORLD_Y - uy * (FAR_WORLD_RADIUS + 22.0)};
    // Bowed up and to the left of the straight line.
    const Point bow{(from.x + to.x) / 2.0 + uy * LINK_BOW, (from.y + to.y) / 2.0 - ux * LINK_BOW};

    // Stroking uses up the path, so each of the three passes traces it again.
    auto tracePath = [&] {
        // Both inner points lie two thirds of the way from an end to bow, which gives exactly the
        // curve that alongCurve computes, so the packets sit on the line.
        cairo_move_to(cr, from.x, from.y);
        // The quadratic curve as cairo's cubic one.
        cairo_curve_to(cr, from.x + 2.0 / 3.0 * (bow.x - from.x), from.y + 2.0 / 3.0 * (bow.y - from.y),
                       to.x + 2.0 / 3.0 * (bow.x - to.x), to.y + 2.0 / 3.0 * (bow.y - to.y), to.x, to.y);
    };
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    tracePath();
    cairo_set_line_width(cr, 16.0);
    setColour(cr, withAlpha(SIGNAL, 0.08));
    cairo_stroke(cr);
    tracePath();
    cairo_set_line_width(cr, 5.0);
    setColour(cr, withAlpha(SIGNAL, 0.16));
    cairo_stroke(cr);
    tracePath();
    const double dashes[] = {18.0, 12.0};
    cairo_set_dash(cr, dashes, 2, 0.0);
    cairo_set_line_width(cr, 1.8);
    setColour(cr, withAlpha(SIGNAL, 0.75));
    cairo_stroke(cr);
    // Back to solid lines before paintWaves strokes its rings with the same state.
    cairo_set_dash(cr, nullptr, 0, 0.0);

    // Packets on their way, brightest near the far world they travel to.
    for (int pulse = 1; pulse <= LINK_PULSES; ++pulse) {
        // Nine pulses divided by ten give 0.1 to 0.9, which leaves both ends free for their own
        // glows.
        const double t = static_cast<double>(pulse) / (LINK_PULSES + 1);
        const Point at = alongCurve(from, bow, to, t);
        glow(cr, at.x, at.y, 10.0 + 6.0 * t, withAlpha(SIGNAL, 0.35 + 0.45 * t));
        setColour(cr, hexColour(0xeafff8, 0.6 + 0.4 * t));
        cairo_arc(cr, at.x, at.y, 1.6 + 1.2 * t, 0.0, 2.0 * PI);
        cairo_fill(cr);
    }
    // Sent from the home world's limb, taken in by the far one.
    const Point leaving = alongCurve(from, bow, to, 0.04);
    // A point a short way along the curve gives each end's direction, so the rings open along the
    // bowed path and not along the straight line. At the far world that means back towards the
    // incoming signal.
    const Point arriving = alongCurve(from, bow, to, 0.96);
    paintWaves(cr, from, std::atan2(leaving.y - from.y, leaving.x - from.x), 14.0);
    paintWaves(cr, to, std::atan2(arriving.y - to.y, arriving.x - to.x), 14.0);
    glow(cr, from.x, from.y, 22.0, withAlpha(SIGNAL, 0.8));
    glow(cr, to.x, to.y, 18.0, withAlpha(SIGNAL, 0.8));
    cairo_restore(cr);
}

bool
writeOnline(const std::string& root, const std::string& sheetDir)
{
    using namespace frames::online_menu;
    // The home world is the backdrop's planet, while paintLink draws the rest from the same
    // HOME_WORLD constants, so the arc follows when that world is moved.
    return writeBackdropFile(
        root, sheetDir, {"Data/Menu/Online/OnlineMenu.dat", "OnlineMenu", BACKGROUND, ROW_MARKER, FRAME_COUNT},
        MenuMood{0x0A1E, hexColour(0x070a1c), hexColour(0x4a3a9a), hexColour(0x100c2e), SIGNAL, 0.9},
        Planet{PlanetKind::Terran, 0x0A1F, HOME_WORLD_X, HOME_WORLD_Y, HOME_WORLD_RADIUS, hexColour(0x5a8a5a),
               hexColour(0x22362a), hexColour(0x6ac8ff, 0.7), 0.75, -0.55, false, Colour{}, 0.0},
        paintLink);
}

// Writes a plain bitmap with no animation file around it, so there is no frame count to finish and
// no sheet folder to pass.
bool
writeIcon(const std::string& root)
{
    Canvas canvas(ICON_SIZE_PX, ICON_SIZE_PX);
    paintIcon(canvas.cr(), ICON_SIZE_PX);
    return canvas.writeOpaqueBmp(root + "/Data/Icon/VoidarcIcon.bmp");
}

} // namespace

bool
writeMenus(const std::string& root, const std::string& sheetDir)
{
    bool ok = writeLoading(root, sheetDir);
    // The writer stands left of && so it runs even after an earlier one has failed; the other way
    // round, a failure would skip the remaining files.
    ok = writeSplash(root, sheetDir) && ok;
    ok = writeMainMenu(root, sheetDir) && ok;
    ok = writeOptions(root, sheetDir) && ok;
    ok = writeOnline(root, sheetDir) && ok;
    // Credits and instructions have no rows to choose from, hence no marker. Their frame names are
    // spelled out in full, since both namespaces define BACKGROUND and FRAME_COUNT.
    ok = writeBackdropFile(root, sheetDir,
                           {"Data/Menu/Credits/CreditsMenu.dat", "CreditsMenu", frames::credits_menu::BACKGROUND,
                            std::nullopt, frames::credits_menu::FRAME_COUNT},
                           MenuMood{0xC4ED, hexColour(0x0e0612), hexColour(0xa05a3a), hexColour(0x2a0e14),
                                    hexColour(0xe0a060), 0.9},
                           Planet{PlanetKind::Gas, 0xC4EE, 260.0, 860.0, 210.0, hexColour(0xe8c090),
                                  hexColour(0x6a3a24), hexColour(0xffc890, 0.5), 0.8, -0.5, true,
                                  hexColour(0xe8d0b0, 0.55), -20.0})
         && ok;
    // A calm of 1.0 gives the darkest middle of the four backdrop screens, 0.75 black at its
    // centre.
    ok = writeBackdropFile(root, sheetDir,
                           {"Data/Menu/Instructions/InstructionsMenu.dat", "InstructionsMenu",
                            frames::instructions_menu::BACKGROUND, std::nullopt,
                            frames::instructions_menu::FRAME_COUNT},
                           MenuMood{0x1257, hexColour(0x050a18), hexColour(0x4a5ac0), hexColour(0x0c1030), CYAN, 1.0},
                           Planet{PlanetKind::Ice, 0x1258, 1400.0, 150.0, 150.0, hexColour(0xe8f4ff),
                                  hexColour(0x6a8cc0), hexColour(0xa8e0ff, 0.6), -0.9, 0.4, false, Colour{}, 0.0})
         && ok;
    ok = writeIcon(root) && ok;
    return ok;
}

} // namespace datagen
