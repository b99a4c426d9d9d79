// Writes the five hazard animation files.
#include "scenes/Hazards.h"

#include "core/AnimationFile.h"
#include "scenes/FrameWriter.h"
#include "scenes/HazardArt.h"

namespace datagen {

namespace {

// Fixed frames are erased every turn; a delay of 0 would make them finish and vanish.
constexpr int FIXED_FRAME_MS = 100;
constexpr int BLAST_FRAMES = 4;
constexpr int BLAST_FRAME_MS = 80;

constexpr int ROCK_STONY_SIZE_PX = 72;
constexpr int ROCK_IRON_WIDTH_PX = 80;
constexpr int ROCK_IRON_HEIGHT_PX = 62;
constexpr int ROCK_BLAST_SIZE_PX = 120;

constexpr int COMET_WIDTH_PX = 130;
constexpr int COMET_HEIGHT_PX = 42;
constexpr double COMET_HEAD_X_PX = 96.0; // the head sits inside the collision box (80% of the image)
constexpr int COMET_FRAME_MS = 110;
constexpr int COMET_BLAST_SIZE_PX = 110;

constexpr int MINE_WIDTH_PX = 56;
constexpr int MINE_HEIGHT_PX = 46;
constexpr double MINE_RADIUS_PX = 14.0;
constexpr int MINE_BLINK_MS = 350;
constexpr int MINE_BLAST_SIZE_PX = 100;
constexpr int TOWER_WIDTH_PX = 112;
constexpr int TOWER_HEIGHT_PX = 152;
constexpr int TOWER_FRAMES = 5;
constexpr int TOWER_FRAME_MS = 140;

constexpr int WORMHOLE_SIZE_PX = 124;
constexpr int WORMHOLE_FRAMES = 8;
constexpr int WORMHOLE_FRAME_MS = 70;
constexpr int ARRIVAL_SIZE_PX = 150;
constexpr int ARRIVAL_FRAMES = 7;
constexpr int ARRIVAL_FRAME_MS = 60;

// Long enough to cross the widest screen the options offer (1440 px), turned or not.
constexpr int BEAM_LENGTH_PX = 1600;
constexpr int BEAM_IDLE_THICKNESS_PX = 6;
constexpr int BEAM_LIT_THICKNESS_PX = 14;
constexpr int BEAM_LIT_FRAMES = 7;
constexpr int BEAM_LIT_FRAME_MS = 45;
constexpr int EMITTER_SIZE_PX = 48;
constexpr int CLAMP_SIZE_PX = 100;
constexpr int CAPTURE_FRAMES = 7;
constexpr int CAPTURE_FRAME_MS = 350; // six of them: a capture lasts about 2.1 s
constexpr int CAPTURE_LAST_FRAME_MS = 80;
constexpr int ZAP_SIZE_PX = 110;
constexpr int ZAP_FRAMES = 7;
constexpr int ZAP_FRAME_MS = 60; // one zap flash (and so at most one zap) per 420 ms

double
blastTime(int frame)
{
    return (frame + 0.5) / BLAST_FRAMES;
}

bool
writeAsteroids(const std::string& root, const std::string& sheetDir)
{
    AnimationFile file(root, "Data/Obstacles/AsteroidTrap/Asteroid.dat");
    addKeyedFrame(file, ROCK_STONY_SIZE_PX, ROCK_STONY_SIZE_PX, "Asteroid01.bmp", FIXED_FRAME_MS,
                  [](cairo_t* cr, double cx, double cy) { drawAsteroid(cr, cx, cy, 34.0, RockLook::Stony, 0xA57E01); });
    addKeyedFrame(file, ROCK_IRON_WIDTH_PX, ROCK_IRON_HEIGHT_PX, "Asteroid02.bmp", FIXED_FRAME_MS,
                  [](cairo_t* cr, double cx, double cy) { drawAsteroid(cr, cx, cy, 38.0, RockLook::Iron, 0xA57E02); });
    for (int i = 0; i < BLAST_FRAMES; ++i) {
        addKeyedFrame(file, ROCK_BLAST_SIZE_PX, ROCK_BLAST_SIZE_PX, frameName("Asteroid", 3 + i), BLAST_FRAME_MS,
                      [i](cairo_t* cr, double cx, double cy) {
                          drawBlast(cr, cx, cy, ROCK_BLAST_SIZE_PX / 2.0, blastTime(i), BlastKind::Rock, 0xB1A57);
                      });
    }
    return file.finish(sheetDir);
}

bool
writeComets(const std::string& root, const std::string& sheetDir)
{
    AnimationFile file(root, "Data/Obstacles/CometTrap/Comet.dat");
    for (int i = 0; i < 2; ++i) {
        addKeyedFrame(file, COMET_WIDTH_PX, COMET_HEIGHT_PX, frameName("Comet", 1 + i), COMET_FRAME_MS,
                      [i](cairo_t* cr, double, double cy) {
                          drawComet(cr, COMET_HEAD_X_PX, cy - 3.0, 92.0, 9.0, i * 0.5);
                      });
    }
    for (int i = 0; i < BLAST_FRAMES; ++i) {
        addKeyedFrame(file, COMET_BLAST_SIZE_PX, COMET_BLAST_SIZE_PX, frameName("Comet", 3 + i), BLAST_FRAME_MS,
                      [i](cairo_t* cr, double cx, double cy) {
                          drawBlast(cr, cx, cy, COMET_BLAST_SIZE_PX / 2.0, blastTime(i), BlastKind::Ice, 0xC0E7);
                      });
    }
    return file.finish(sheetDir);
}

bool
writeMines(const std::string& root, const std::string& sheetDir)
{
    AnimationFile file(root, "Data/Obstacles/MineTrap/Mine.dat");
    for (int i = 0; i < 2; ++i) {
        addKeyedFrame(file, MINE_WIDTH_PX, MINE_HEIGHT_PX, frameName("Mine", 1 + i), MINE_BLINK_MS,
                      [i](cairo_t* cr, double cx, double cy) { drawMine(cr, cx, cy, MINE_RADIUS_PX, i == 0); });
    }
    for (int i = 0; i < BLAST_FRAMES; ++i) {
        addKeyedFrame(file, MINE_BLAST_SIZE_PX, MINE_BLAST_SIZE_PX, frameName("Mine", 3 + i), BLAST_FRAME_MS,
                      [i](cairo_t* cr, double cx, double cy) {
                          drawBlast(cr, cx, cy, MINE_BLAST_SIZE_PX / 2.0, blastTime(i), BlastKind::Mine, 0x313E);
                      });
    }
    for (int i = 0; i < TOWER_FRAMES; ++i) {
        addKeyedFrame(file, TOWER_WIDTH_PX, TOWER_HEIGHT_PX, frameName("Mine", 7 + i), TOWER_FRAME_MS,
                      [i](cairo_t* cr, double cx, double cy) {
                          drawMineTower(cr, cx, cy, 150.0, static_cast<double>(i) / TOWER_FRAMES);
                      });
    }
    return file.finish(sheetDir);
}

bool
writeWormholes(const std::string& root, const std::string& sheetDir)
{
    AnimationFile file(root, "Data/Obstacles/WormholeTrap/Wormhole.dat");
    for (int i = 0; i < WORMHOLE_FRAMES; ++i) {
        addKeyedFrame(file, WORMHOLE_SIZE_PX, WORMHOLE_SIZE_PX, frameName("Wormhole", 1 + i), WORMHOLE_FRAME_MS,
                      [i](cairo_t* cr, double cx, double cy) {
                          drawWormhole(cr, cx, cy, WORMHOLE_SIZE_PX / 2.0 - 1.0,
                                       static_cast<double>(i) / WORMHOLE_FRAMES);
                      });
    }
    for (int i = 0; i < ARRIVAL_FRAMES; ++i) {
        addKeyedFrame(file, ARRIVAL_SIZE_PX, ARRIVAL_SIZE_PX, frameName("Wormhole", 9 + i), ARRIVAL_FRAME_MS,
                      [i](cairo_t* cr, double cx, double cy) {
                          drawWormholeArrival(cr, cx, cy, ARRIVAL_SIZE_PX / 2.0 - 4.0,
                                              static_cast<double>(i) / (ARRIVAL_FRAMES - 1));
                      });
    }
    return file.finish(sheetDir);
}

bool
writeLaserArray(const std::string& root, const std::string& sheetDir)
{
    AnimationFile file(root, "Data/Obstacles/LaserArrayTrap/LaserArray.dat");
    addKeyedFrame(file, BEAM_LENGTH_PX, BEAM_IDLE_THICKNESS_PX, "LaserArray01.bmp", FIXED_FRAME_MS,
                  [](cairo_t* cr, double, double cy) { drawBeam(cr, 0.0, cy, BEAM_LENGTH_PX, 2.0, false, 0.0); });
    addKeyedFrame(file, EMITTER_SIZE_PX, EMITTER_SIZE_PX, "LaserArray02.bmp", FIXED_FRAME_MS,
                  [](cairo_t* cr, double cx, double cy) { drawEmitter(cr, cx, cy, EMITTER_SIZE_PX / 2.0 - 1.0, 0.0); });
    for (int i = 0; i < BEAM_LIT_FRAMES; ++i) {
        addKeyedFrame(file, BEAM_LENGTH_PX, BEAM_LIT_THICKNESS_PX, frameName("LaserArray", 3 + i), BEAM_LIT_FRAME_MS,
                      [i](cairo_t* cr, double, double cy) {
                          drawBeam(cr, 0.0, cy, BEAM_LENGTH_PX, BEAM_LIT_THICKNESS_PX, true,
                                   static_cast<double>(i) / BEAM_LIT_FRAMES);
                      });
    }
    for (int i = 0; i < CAPTURE_FRAMES; ++i) {
        bool last = i == CAPTURE_FRAMES - 1;
        addKeyedFrame(file, CLAMP_SIZE_PX, CLAMP_SIZE_PX, frameName("LaserArray", 10 + i),
                      last ? CAPTURE_LAST_FRAME_MS : CAPTURE_FRAME_MS, [i](cairo_t* cr, double cx, double cy) {
                          drawEmitterClamp(cr, cx, cy, CLAMP_SIZE_PX / 2.0 - 3.0,
                                           static_cast<double>(i) / (CAPTURE_FRAMES - 1));
                      });
    }
    for (int i = 0; i < ZAP_FRAMES; ++i) {
        addKeyedFrame(file, ZAP_SIZE_PX, ZAP_SIZE_PX, frameName("LaserArray", 17 + i), ZAP_FRAME_MS,
                      [i](cairo_t* cr, double cx, double cy) {
                          drawZap(cr, cx, cy, ZAP_SIZE_PX / 2.0 - 2.0, static_cast<double>(i) / (ZAP_FRAMES - 1),
                                  0x2A9);
                      });
    }
    return file.finish(sheetDir);
}

} // namespace

bool
writeHazards(const std::string& root, const std::string& sheetDir)
{
    bool ok = writeAsteroids(root, sheetDir);
    ok = writeComets(root, sheetDir) && ok;
    ok = writeMines(root, sheetDir) && ok;
    ok = writeWormholes(root, sheetDir) && ok;
    ok = writeLaserArray(root, sheetDir) && ok;
    return ok;
}

} // namespace datagen
