// What the monster pass can tell of the level's monsters, for the state report.
#pragma once

class GameScene;

struct MonsterCensus {
    int living = 0;   // climbing monsters not dead, and every stone monster not dead
    int trapped = 0;  // climbing monsters sitting in a hole
    int pending = 0;  // dead climbing monsters waiting to come back
};

MonsterCensus CountMonsters(const GameScene& scene);
