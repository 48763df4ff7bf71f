// One seeded soak run: a level played with random keys at one kind of step length, the game's
// invariants checked after the passes they belong to, and a hash of the state after every step.
#pragma once

#include "frontend/gamedata/level_pack.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace soak {

// Step lengths: a fixed one, or random ones in (0, 1] with now and then a paused step of 0.
inline constexpr double kRandomSteps = -1.0;

struct RunSpec {
    std::string name;  // the level and the step kind, for the failure report
    LevelRecord level;
    int levelIndex = 0;
    double stepLength = 1.0;
    uint32_t seed = 1;
    int steps = 3000;
};

// What happened in a run, so a soak that explores nothing shows.
struct RunEvents {
    long trapped = 0;      // steps ending with a climbing monster in a hole
    long carrying = 0;     // steps ending with a monster carrying a gem
    long dying = 0;        // steps ending with a dead monster still in the list
    long waiting = 0;      // steps ending with a monster waiting to come back
    long holes = 0;        // steps ending with a hole open
    long heroDeaths = 0;   // steps ending with the hero dead
    long corpses = 0;      // steps ending with a corpse in flight
};

struct RunResult {
    RunEvents events;
    std::string failure;          // empty when every invariant held
    std::vector<uint64_t> hashes;  // the state after each step
    int restarts = 0;
    int stepsRun = 0;
};

// Plays the run. With `checked` the step's passes are run one by one and the invariants are
// checked between them; otherwise the scene's own step runs, unobserved.
RunResult Play(const RunSpec& spec, bool checked);

// A level of random tiles and objects with a hero start, playable or not.
LevelRecord RandomLevel(std::mt19937& random);

}  // namespace soak
