// Writes the five hazard animation files.
#include "scenes/Hazards.h"

#include "content/SectorTable.h"
#include "content/frames/AsteroidFrames.h"
#include "content/frames/CometFrames.h"
#include "content/frames/LaserArrayFrames.h"
#include "content/frames/MineFrames.h"
#include "content/frames/WormholeFrames.h"
#include "core/AnimationFile.h"
#include "scenes/FrameWriter.h"
#include "scenes/HazardArt.h"

namespace datagen {

namespace {

// Fixed frames are erased every turn; a delay of 0 would make them finish and vanish.
constexpr int FIXED_FRAME_MS = 100;
// Shared by the rock, ice and mine blasts, so a change here re-times all three; a run lasts this
// long times its frame count.
constexpr int BLAST_FRAME_MS = 80;

constexpr int ROCK_STONY_SIZE_PX = 72;
constexpr int ROCK_IRON_WIDTH_PX = 80;
constexpr int ROCK_IRON_HEIGHT_PX = 62;
constexpr int ROCK_BLAST_SIZE_PX = 120;

constexpr int COMET_WIDTH_PX = 130;
constexpr int COMET_HEIGHT_PX = 42;
// The tail is 92 px long and trails to the left, so it ends at 96 - 92 = 4 px, just inside the
// image. With a radius of 9 the head spans 87 to 105, while the middle 80% of 130 px runs from 13
// to 117.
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
constexpr int TOWER_FRAME_MS = 140;

constexpr int WORMHOLE_SIZE_PX = 124;
constexpr int WORMHOLE_FRAME_MS = 70;
constexpr int ARRIVAL_SIZE_PX = 150;
constexpr int ARRIVAL_FRAME_MS = 60;

// Long enough to cross the widest screen the options offer (1440 px), turned or not.
constexpr int BEAM_LENGTH_PX = 1600;
// The image is taller than the 2 px line drawn in it, which leaves 2 px above and below; the lit
// beam is drawn as thick as its image is high.
constexpr int BEAM_IDLE_THICKNESS_PX = 6;
constexpr int BEAM_LIT_THICKNESS_PX = 14;
constexpr int BEAM_LIT_FRAME_MS = 45;
constexpr int EMITTER_SIZE_PX = 48;
constexpr int CLAMP_SIZE_PX = 100;
constexpr int CAPTURE_FRAME_MS = 350; // six of them: a capture lasts about 2.1 s
constexpr int CAPTURE_LAST_FRAME_MS = 80;
constexpr int ZAP_SIZE_PX = 110;
constexpr int ZAP_FRAME_MS = 60; // one zap flash (and so at most one zap) per 420 ms

// Frame `index` of a blast run of `count` frames, as a time from 0 to 1.
double
blastTime(int index, int count)
{
    // Samples the middle of each frame's slot, so neither 0 nor 1 is reached: eight frames give
    // 0.0625, 0.1875 and so on up to 0.9375. Adding 0.5 also makes the division a floating-point
    // one. The count must be above zero.
    return (index + 0.5) / count;
}

// The hazard file of a sector.
AnimationFile
hazardFile(const std::string& root, content::SectorId sector)
{
    return AnimationFile(root, content::sector(sector).hazardFile);
}

bool
writeAsteroids(const std::string& root, const std::string& sheetDir)
{
    using namespace frames::asteroid;
    // Each writer pulls in its own frames namespace, so BLAST and FRAME_COUNT mean something
    // different in each; the using line has to stay inside the function to keep them apart.
    AnimationFile file = hazardFile(root, content::GAEA_ASTEROID_BELT);
    // Two looks of rock.
    file.writeRange(ROCK, "ROCK", [&] {
        // The two looks are written out by hand, so ROCK has to hold two frames; a third look
        // needs a wider range in the frame table and another call here.
        addKeyedFrame(file, ROCK_STONY_SIZE_PX, ROCK_STONY_SIZE_PX, frameName("Asteroid", ROCK.first),
                      FIXED_FRAME_MS, [](cairo_t* cr, double cx, double cy) {
                          drawAsteroid(cr, cx, cy, 34.0, RockLook::Stony, 0xA57E01);
                      });
        addKeyedFrame(file, ROCK_IRON_WIDTH_PX, ROCK_IRON_HEIGHT_PX, frameName("Asteroid", ROCK.first + 1),
                      FIXED_FRAME_MS, [](cairo_t* cr, double cx, double cy) {
                          drawAsteroid(cr, cx, cy, 38.0, RockLook::Iron, 0xA57E02);
                      });
    });
    file.writeRange(BLAST, "BLAST", [&] {
        for (int i = 0; i < BLAST.count(); ++i) {
            addKeyedFrame(file, ROCK_BLAST_SIZE_PX, ROCK_BLAST_SIZE_PX, frameName("Asteroid", BLAST.first + i),
                          BLAST_FRAME_MS, [i](cairo_t* cr, double cx, double cy) {
                              // The seed is the same for the whole run, so from frame to frame
                              // only the time differs.
                              drawBlast(cr, cx, cy, ROCK_BLAST_SIZE_PX / 2.0, blastTime(i, BLAST.count()),
                                        BlastKind::Rock, 0xB1A57);
                          });
        }
    });
    return file.finish(sheetDir, FRAME_COUNT);
}

bool
writeComets(const std::string& root, const std::string& sheetDir)
{
    using namespace frames::comet;
    AnimationFile file = hazardFile(root, content::NORTHERN_EDGE);
    file.writeRange(COMET, "COMET", [&] {
        for (int i = 0; i < COMET.count(); ++i) {
            addKeyedFrame(file, COMET_WIDTH_PX, COMET_HEIGHT_PX, frameName("Comet", COMET.first + i), COMET_FRAME_MS,
                          [i](cairo_t* cr, double, double cy) {
                              // The centre x is ignored because the head sits right of the middle
                              // to leave room for the tail. The phase goes 0, then 0.5; a third
                              // frame would reach 1.0, so the step has to shrink if COMET grows.
                              drawComet(cr, COMET_HEAD_X_PX, cy - 3.0, 92.0, 9.0, i * 0.5);
                          });
        }
    });
    file.writeRange(BLAST, "BLAST", [&] {
        for (int i = 0; i < BLAST.count(); ++i) {
            addKeyedFrame(file, COMET_BLAST_SIZE_PX, COMET_BLAST_SIZE_PX, frameName("Comet", BLAST.first + i),
                          BLAST_FRAME_MS, [i](cairo_t* cr, double cx, double cy) {
                              drawBlast(cr, cx, cy, COMET_BLAST_SIZE_PX / 2.0, blastTime(i, BLAST.count()),
                                        BlastKind::Ice, 0xC0E7);
                          });
        }
    });
    return file.finish(sheetDir, FRAME_COUNT);
}

bool
writeMines(const std::string& root, const std::string& sheetDir)
{
    using namespace frames::mine;
    AnimationFile file = hazardFile(root, content::JUNKYARD);
    file.writeRange(MINE, "MINE", [&] {
        for (int i = 0; i < MINE.count(); ++i) {
            // Only the first frame has its lamp on, so with two frames the mine is lit for 350 ms
            // and dark for 350 ms.
            addKeyedFrame(file, MINE_WIDTH_PX, MINE_HEIGHT_PX, frameName("Mine", MINE.first + i), MINE_BLINK_MS,
                          [i](cairo_t* cr, double cx, double cy) { drawMine(cr, cx, cy, MINE_RADIUS_PX, i == 0); });
        }
    });
    // Opened before the mine blast and closed after it with no frames of its own in between, so
    // both names cover the same frames and the pictures are stored once.
    file.beginRange(TOWER_BLAST, "TOWER_BLAST");
    file.writeRange(MINE_BLAST, "MINE_BLAST", [&] {
        for (int i = 0; i < MINE_BLAST.count(); ++i) {
            addKeyedFrame(file, MINE_BLAST_SIZE_PX, MINE_BLAST_SIZE_PX, frameName("Mine", MINE_BLAST.first + i),
                          BLAST_FRAME_MS, [i](cairo_t* cr, double cx, double cy) {
                              drawBlast(cr, cx, cy, MINE_BLAST_SIZE_PX / 2.0, blastTime(i, MINE_BLAST.count()),
                                        BlastKind::Mine, 0x313E);
                          });
        }
    });
    file.endRange(TOWER_BLAST, "TOWER_BLAST");
    file.writeRange(TOWER, "TOWER", [&] {
        for (int i = 0; i < TOWER.count(); ++i) {
            addKeyedFrame(file, TOWER_WIDTH_PX, TOWER_HEIGHT_PX, frameName("Mine", TOWER.first + i), TOWER_FRAME_MS,
                          [i](cairo_t* cr, double cx, double cy) {
                              // Dividing by the count stops one step short of 1, so a looping run
                              // does not show phase 1 right before phase 0: four frames would get
                              // 0, 0.25, 0.5 and 0.75. Without the cast the integer division would
                              // give 0 for each frame.
                              drawMineTower(cr, cx, cy, 150.0, static_cast<double>(i) / TOWER.count());
                          });
        }
    });
    return file.finish(sheetDir, FRAME_COUNT);
}

bool
writeWormholes(const std::string& root, const std::string& sheetDir)
{
    using namespace frames::wormhole;
    AnimationFile file = hazardFile(root, content::CALTAR_DIMENSIONAL_RIFT);
    file.writeRange(WORMHOLE, "WORMHOLE", [&] {
        for (int i = 0; i < WORMHOLE.count(); ++i) {
            addKeyedFrame(file, WORMHOLE_SIZE_PX, WORMHOLE_SIZE_PX, frameName("Wormhole", WORMHOLE.first + i),
                          WORMHOLE_FRAME_MS, [i](cairo_t* cr, double cx, double cy) {
                              drawWormhole(cr, cx, cy, WORMHOLE_SIZE_PX / 2.0 - 1.0,
                                           static_cast<double>(i) / WORMHOLE.count());
                          });
        }
    });
    file.writeRange(ARRIVAL, "ARRIVAL", [&] {
        for (int i = 0; i < ARRIVAL.count(); ++i) {
            addKeyedFrame(file, ARRIVAL_SIZE_PX, ARRIVAL_SIZE_PX, frameName("Wormhole", ARRIVAL.first + i),
                          ARRIVAL_FRAME_MS, [i](cairo_t* cr, double cx, double cy) {
                              // The arrival runs from start to end instead of looping, so the
                              // divisor is count - 1 and the last frame gets exactly 1. That needs
                              // at least two frames; a single one would divide 0 by 0.
                              drawWormholeArrival(cr, cx, cy, ARRIVAL_SIZE_PX / 2.0 - 4.0,
                                                  static_cast<double>(i) / (ARRIVAL.count() - 1));
                          });
        }
    });
    return file.finish(sheetDir, FRAME_COUNT);
}

bool
writeLaserArray(const std::string& root, const std::string& sheetDir)
{
    using namespace frames::laser_array;
    AnimationFile file = hazardFile(root, content::SECTOR_X1_AV8);
    file.writeRange(BEAM_IDLE, "BEAM_IDLE", [&] {
        // The beam starts at the left edge, x 0, and spans the whole image, so the centre x handed
        // to the drawing goes unused.
        addKeyedFrame(file, BEAM_LENGTH_PX, BEAM_IDLE_THICKNESS_PX, frameName("LaserArray", BEAM_IDLE.first),
                      FIXED_FRAME_MS,
                      [](cairo_t* cr, double, double cy) { drawBeam(cr, 0.0, cy, BEAM_LENGTH_PX, 2.0, false, 0.0); });
    });
    file.writeRange(EMITTER, "EMITTER", [&] {
        addKeyedFrame(file, EMITTER_SIZE_PX, EMITTER_SIZE_PX, frameName("LaserArray", EMITTER.first), FIXED_FRAME_MS,
                      [](cairo_t* cr, double cx, double cy) {
                          drawEmitter(cr, cx, cy, EMITTER_SIZE_PX / 2.0 - 1.0, 0.0);
                      });
    });
    file.writeRange(BEAM_LIT, "BEAM_LIT", [&] {
        for (int i = 0; i < BEAM_LIT.count(); ++i) {
            addKeyedFrame(file, BEAM_LENGTH_PX, BEAM_LIT_THICKNESS_PX, frameName("LaserArray", BEAM_LIT.first + i),
                          BEAM_LIT_FRAME_MS, [i](cairo_t* cr, double, double cy) {
                              drawBeam(cr, 0.0, cy, BEAM_LENGTH_PX, BEAM_LIT_THICKNESS_PX, true,
                                       static_cast<double>(i) / BEAM_LIT.count());
                          });
        }
    });
    // Reaching the last capture frame ends the capture, so its delay does not count toward it.
    file.writeRange(EMITTER_CAPTURE, "EMITTER_CAPTURE", [&] {
        // The charge goes from 0 to exactly 1 on the last frame, the one that ends the capture.
        // With seven frames the steps are sixths, and the six long delays add up to 2100 ms before
        // the last frame shows.
        const int last = EMITTER_CAPTURE.count() - 1;
        for (int i = 0; i <= last; ++i) {
            const int delayMs = i == last ? CAPTURE_LAST_FRAME_MS : CAPTURE_FRAME_MS;
            addKeyedFrame(file, CLAMP_SIZE_PX, CLAMP_SIZE_PX, frameName("LaserArray", EMITTER_CAPTURE.first + i),
                          delayMs, [i, last](cairo_t* cr, double cx, double cy) {
                              drawEmitterClamp(cr, cx, cy, CLAMP_SIZE_PX / 2.0 - 3.0, static_cast<double>(i) / last);
                          });
        }
    });
    // Wraps the zap's range just as TOWER_BLAST wraps MINE_BLAST, so a change to the zap pictures
    // also changes the emitter's blast.
    file.beginRange(EMITTER_BLAST, "EMITTER_BLAST");
    file.writeRange(ZAP, "ZAP", [&] {
        const int last = ZAP.count() - 1;
        for (int i = 0; i <= last; ++i) {
            addKeyedFrame(file, ZAP_SIZE_PX, ZAP_SIZE_PX, frameName("LaserArray", ZAP.first + i), ZAP_FRAME_MS,
                          [i, last](cairo_t* cr, double cx, double cy) {
                              drawZap(cr, cx, cy, ZAP_SIZE_PX / 2.0 - 2.0, static_cast<double>(i) / last, 0x2A9);
                          });
        }
    });
    file.endRange(EMITTER_BLAST, "EMITTER_BLAST");
    return file.finish(sheetDir, FRAME_COUNT);
}

} // namespace

bool
writeHazards(const std::string& root, const std::string& sheetDir)
{
    // Each call stands to the left of && so that it runs even after a failure; with ok first, one
    // failed file would skip the rest. The result is true only when all five writers succeed.
    bool ok = writeAsteroids(root, sheetDir);
    ok = writeComets(root, sheetDir) && ok;
    ok = writeMines(root, sheetDir) && ok;
    ok = writeWormholes(root, sheetDir) && ok;
    ok = writeLaserArray(root, sheetDir) && ok;
    return ok;
}

} // namespace datagen
