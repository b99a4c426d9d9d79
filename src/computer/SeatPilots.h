// The pilots of a set-up match's seats, as the seats were chosen: a person's keys or the computer.
#pragma once

class Match;

namespace seats {

// Hands each seat of match (set up) the pilot its kind names: its player's keys,
// read from the match's input, or a computer pilot seeded for the seat from the
// fight's seed. Call once after setup, before the fight is run.
void seatPilots(Match& match);

} // namespace seats
