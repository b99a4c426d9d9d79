// The roster texts, indexed by ship index and level index.
#include "menus/Roster.h"

#include <algorithm>
#include <array>

namespace {

// Descriptions are plain ASCII with single spaces and wrap into at most eight lines
// of forty characters on the ship selection screen.
const std::array<Roster::ShipEntry, Roster::SHIP_COUNT> SHIPS{{
    {"Blade", "Tritonic Blades", "Shuriken", "Contract", 0, 0, 4,
     "Forged in the orbit yards of Kessa, the Blade lives for close quarters. It dashes in behind a storm of "
     "blades, hurls spinning stars, and folds into a hard shell."},
    {"Helix", "Accelerated Energy Bolter", "Glacial Blast", "Thermal Tracing", 0, 0, 4,
     "The Helix was built by courier pilots who refused to fly straight. Its bolter spits accelerated energy, the "
     "glacial blast freezes its target in place, and thermal tracing locks the nose onto the enemy while the pilot "
     "keeps steering freely. Nimble and slippery, it wins by never being where you aim."},
    {"Hunter Killer", "Death Grasp", "Vampiric Leeches", "Spiked Barb", 0, 0, 3,
     "Grown rather than built, the Hunter Killer is a living hull that slowly mends all of its own wounds. Its "
     "death grasp tears at anything close, its vampiric leeches latch on and carry stolen life back home, and a "
     "chain of spiked barbs drags its prey into reach. Nothing it catches is ever let go."},
    {"Nightmare", "Phantom Projection", "Chaos Missiles", "Phase Shield", 0, 0, 4,
     "No one has seen the yard that made the Nightmare. It throws phantom projections, looses a spread of chaos "
     "missiles that wander the void, and its phase shield lets every shot pass through it. Pilots who faced it "
     "swear it was never there at all."},
    {"Onslaught", "Devastation Missiles", "Tracker", "Deviate Missiles", 0, 0, 1,
     "The Onslaught is a fortress with engines. It moves slowly, but each volley of devastation missiles can end a "
     "duel, a tracker round calls them home, and deviate missiles sends every warhead astray."},
    {"Rogue", "Heavy Bolter", "Orbital Turret", "Activate War System", 0, 0, 3,
     "Pirates bolted guns onto the Rogue until it could barely turn. Its heavy bolter sprays the void, orbital "
     "turrets guard its back, and the war system does the rest."},
    {"Scimitar", "Serrated Tritonic Blades", "Slug Shotgun", "Thruster Overthrow", 0, 0, 3,
     "Sister ship of the Blade, the Scimitar trades finesse for force. It dashes in trailing serrated blades, fires "
     "a wide slug shotgun, and flips about to spray its wake."},
    {"Tel'Kek", "Basic Pulse Beam", "Pulse Shield", "Short-range Teleporter", 0, 0, 4,
     "The Tel'Kek is a tiny scout made by a hive that never speaks aloud. It fires a basic pulse beam straight from "
     "its nose, raises a pulse shield that turns aside every blow for a moment, and its short-range teleporter "
     "blinks it across the sector before an enemy can even take aim at it."},
    {"Torch", "Hell Flare", "Fire Halo", "Screaming Phoenix", 0, 0, 5,
     "The fastest ship in the fleet. Torch sears foes in hell flare, rings itself in fire and leaps as a phoenix."},
    {"Valkyrie", "Dual Bolter", "Proximity Missiles", "Compact Mine", 0, 0, 4,
     "The Valkyrie is the standard fighter of the border patrols. Dual bolters hammer straight ahead, proximity "
     "missiles hunt in pairs, and its compact mines punish all pursuers."},
    {"Discharge", "Omega Laser", "Charge Spheres", "Power Conduit", 0, 0, 2,
     "The Discharge is a flying reactor. Holding fire charges the omega laser until it tears across the screen, "
     "charge spheres drift behind to guard its retreat, and the power conduit opens its hull to unleash a swarm of "
     "seeking blades."},
    {"Siege", "Stampede Missile Barrage", "Tetra Mines", "Annihilator Beam", 0, 0, 1,
     "The Siege was never meant to dogfight; it was built to level cities. A stampede missile barrage rains fire "
     "for as long as the tubes allow, tetra mines split four ways when an enemy comes close, and the annihilator "
     "beam throws the whole ship backwards when it fires."},
}};

// Both descriptions wrap into at most twelve lines of forty characters on the level
// selection screen.
const std::array<Roster::LevelEntry, Roster::LEVEL_COUNT> LEVELS{{
    {"Gaea Asteroid Belt", "Asteroids",
     "Gaea was a lush world until its satellite shattered. The fragments became a sluggish, tumbling asteroid "
     "belt where salvagers and duelists gather. Instruments are worthless; pilots learn to watch the asteroids as "
     "well as the enemy.",
     "Asteroids tumble through the belt at random. One direct hit from them hurts any hull badly."},
    {"Caltar Dimensional Rift", "Wormholes",
     "At Caltar, the fabric of space was torn by an ancient experiment and never healed. Light bends, clocks drift "
     "and the stars are not where the charts say. Duels are fought here by pilots who trust their eyes over any "
     "instrument.",
     "Wormholes open and close without warning. Any ship that touches a fully open one is swallowed and thrown out "
     "again somewhere else in the sector."},
    {"Junkyard 001G34", "Mine Towers",
     "Junkyard 001G34 is where the old fleets dumped what they could not use. Two old mine towers still stand "
     "guard over the wreckage, launching their slow mines at anything that moves. Scavengers claim the towers have "
     "no crew, yet they still answer every intruder.",
     "Two towers launch slow drifting mines in pairs, one pair every few seconds. Each mine detonates on contact "
     "and is sent out again."},
    {"Loren Galaxy", "No Threat Detected",
     "The Loren Galaxy is a quiet cloud of gas and dust with no rocks, no rifts and no towers. Nothing stands "
     "between the two duelists.",
     "Scans show no threat in this sector. Only the other pilot can hurt you."},
    {"Northern Edge", "Comets",
     "The Northern Edge is the final charted sector before the endless dark. Ice and fire meet here, where comets "
     "plunge down from the deep cold and blaze across the sky at a terrible speed. The old survey stations were "
     "abandoned years ago, and the only visitors these days are pilots who settle scores far from any patrol. "
     "Whoever fights here listens for a comet.",
     "Comets streak across the sector at great speed from any edge. A strike from one deals heavy damage to a "
     "hull."},
    {"Sector X1-AV8", "Laser Array",
     "Sector X1-AV8 was a weapons range of the old navy, sealed off when its automated defenses refused to shut "
     "down. A single laser array still patrols the sector, sweeping beams across the whole field from one edge to "
     "the other. Its makers are long gone and nobody remembers the codes. Duelists come here for the thrill, "
     "knowing that the array hunts both of them with the same cold patience forever.",
     "A roaming emitter projects two beams across the sector. If it catches a ship it latches on, and every time "
     "the other ship crosses a beam it is zapped for damage."},
}};

} // namespace

// Looks a ship up by its position in SHIPS, which runs from 0 for Blade to 11 for Siege. That
// order is the index contract: moving an entry changes the ship that a stored index means. The
// reference points into a table that lives as long as the program, and its texts are string
// literals, so callers may keep it and must not free anything.
const Roster::ShipEntry&
Roster::ship(int index)
{
    // The clamp runs on the signed value before the cast. Cast first, -1 would turn into a huge
    // unsigned number and end up at the last ship instead of the first. As written, -1 gives 0 and
    // Blade, 8 stays 8 and gives Torch, and 12 becomes 11 and gives Siege. The unchecked array
    // access relies on this, and the clamp itself needs SHIP_COUNT to be at least 1. A wrong index
    // therefore shows up as a plausible ship, not as an error.
    return SHIPS[static_cast<std::size_t>(std::clamp(index, 0, SHIP_COUNT - 1))];
}

// Works like ship() on the sector table, from 0 for Gaea Asteroid Belt to 5 for Sector X1-AV8. The
// table's length is fixed by LEVEL_COUNT: raising the count without adding an entry still
// compiles, but the new last entry would hold null texts. The same is true of SHIP_COUNT and the
// ship table, so a count and its entries have to change together.
const Roster::LevelEntry&
Roster::level(int index)
{
    // An index of 3 gives Loren Galaxy, 6 is pulled back to 5 and gives Sector X1-AV8, and a
    // negative one gives Gaea Asteroid Belt. No bounds check is left to the array, whose
    // operator[] has undefined behaviour past the end.
    return LEVELS[static_cast<std::size_t>(std::clamp(index, 0, LEVEL_COUNT - 1))];
}
