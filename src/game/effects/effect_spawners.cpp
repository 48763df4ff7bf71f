// The spawners of the level effects: each adds its kind's records, with the numbers that give the
// kind its look (sizes, speeds, lifetimes), to the kind's list.
#include "engine/drawable/drawable.h"
#include "game/effects/effect_lists.h"
#include "game/effects/effects_manager.h"
#include "game/resources/game_resources.h"
#include "game/world/tile_grids.h"
#include "platform/os/random.h"

#include <cmath>

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFFu;
// Degrees to radians as the effects have always turned them (÷ 57.3 and ÷ 57.29).
constexpr double kGemStarRadiansPerDegree = 0.017452006980802792;
constexpr double kStarRadiansPerDegree = 0.017455053237912375;

int Rand() { return platform::Rand(); }
bool RandomBit() { return Rand() % 2 == 1; }

// Whole radians 0 to 6, as the original's integer division gave them.
double WholeRadianAngle() { return double(Rand() % 628 / 100); }

constexpr int kHoleCode = tile::HoleOpen;
constexpr int kHoleRefillCode = tile::HoleClosing;

}  // namespace

// The side picks where foam appears, while the stored edge number picks the test that later ends
// it, and the two can differ: side 4 stores edge 1 with the row above. An unknown side, or a
// neighbour of the wrong kind, adds nothing.
void EffectsManager::SpawnEdgeFoam(int c, int r, double d, int side) {
    // The ending test compares strictly, so D is kept off the extremes: a depth of 0 is then below
    // D and a depth of 40 above it. The position still uses the unclamped d.
    const double D = d < 1.0 ? 1.0 : (d > 39.0 ? 39.0 : d);
    auto add = [&](double x, double y, double kindColumn, double kindRow, double depth, double edge, double right) {
        EffectScale scale{0.0, 0.05, RandomStep(85, 100, 1) * 0.01, 1};
        // A fade speed of 0 leaves the foam opaque until its pass sets alpha to 0.
        EffectFade fade{255.0, 0.0, -1};
        double kind[kEffectKindValues] = {kindColumn, kindRow, depth, edge, right};
        AddEffect(&EdgeFoamList, EffectConfig.EdgeFoam, x, y, nullptr, &scale, nullptr, &fade, 0, 0, kWhite, kind);
    };
    // Eight records in a row across the cell, each nudged a little.
    auto row8 = [&](double baseY, double kindRow, double depth, double edge) {
        for (int k = 0; k < 8; ++k) {
            // The nudges run from -2 to 1 vertically and from -1 to 0 sideways, around points 5
            // pixels apart that fill the 40-pixel cell.
            const int j = Rand() % 4 - 2;
            const int i = Rand() % 2 - 1;
            add(c * 40 + 5 * k + i, baseY + j, c, kindRow, depth, edge, 0);
        }
    };
    auto wallLike = [&](int code) { return IsSolidTile(code, 0) || code == tile::FakeBlock || code == kHoleCode || code == kHoleRefillCode; };
    switch (side) {
        case 0: {
            if (wallLike(GetTile(c - 1, r))) {
                const int j = Rand() % 4 - 2;
                add(c * 40 + j, r * 40 + d, c, r, D, 0, 0);
            }
            if (wallLike(GetTile(c + 1, r))) {
                const int j = Rand() % 4 - 2;
                // The last value, 1 here and 0 for the left wall, tells the pass which neighbour's
                // depth to compare.
                add(c * 40 + 40 + j, r * 40 + d, c, r, D, 0, 1);
            }
            break;
        }
        case 1:
            if (IsSolidTile(GetTile(c, r + 1), 0)) row8(r * 40 + d, r, D, 1);
            break;
        case 2: {
            const int below = GetTile(c, r + 1);
            // The row below is stored, because the foam lies on that hole's surface and must end
            // when its depth returns to 0 or the cell above it is dug to 40.
            if (below == kHoleCode || below == kHoleRefillCode) row8(r * 40 + d, r + 1, D, 2);
            break;
        }
        case 3:
            // Depth 0 is a filler, since the pass reads the stored depth for edge 0 alone.
            if (IsSolidTile(GetTile(c, r - 1), 0)) row8(r * 40, r, 0, 3);
            break;
        case 4:
            // Storing the row above makes the edge 1 test watch both cells: the foam ends when
            // that hole is no longer at 40 or when this cell starts to open.
            if (GetTile(c, r - 1) == kHoleCode && GetHoleDepth(c, r - 1) == 40) row8(r * 40 + d, r - 1, D, 1);
            break;
        default:
            break;
    }
}

void EffectsManager::SpawnFoam(int c, int r, double d, int direction) {
    if (direction != 0 && direction != 1) return;
    const int base = int(std::trunc(r * 40 + d + (direction == 0 ? 5.0 : -5.0)));
    for (int n = 0; n < 6; ++n) {
        const int dx = Rand() % 40;
        const int jitter = Rand() % 4 - 2;
        const double x = c * 40 + dx + jitter;
        const double y = base + Rand() % 4;
        // The range of 4.45 to 4.97 radians lies around 4.71, three quarters of a turn, where the
        // sine is close to -1 and y shrinks.
        const double theta = RandomStep(445, 497, 1) * 0.01;  // upward on the screen
        // Direction 0 throws the foam at 0.4 to 0.8, three times as fast as the 0.13 to 0.27 of
        // direction 1.
        const double s = direction == 0 ? RandomStep(4, 8, 1) * 0.1 : RandomStep(4, 8, 1) / 30.0;
        EffectMotion motion{{s * std::cos(theta), s * std::sin(theta), 0, 0, 0}};
        const double growth = RandomStep(50, 100, 1) * 0.001;
        EffectScale scale{0.05, growth, RandomStep(50, 100, 1) * 0.01, 1};
        EffectFade fade{255.0, 0.0, -1};
        AddEffect(&FoamList, EffectConfig.Foam, x, y, &motion, &scale, nullptr, &fade, 0, 0, kWhite, nullptr);
    }
}

void EffectsManager::SpawnGemStar(int x, int y) {
    int a = 0;
    do {
        const int radius = RandomStep(35, 42, 1);
        // The jitter is carried from star to star, so each one advances the angle by 10 to 29
        // degrees, and a ring holds between 13 and 36 stars.
        a += Rand() % 20 - 10;
        const double theta = a * kGemStarRadiansPerDegree;
        EffectMotion motion{{double(radius), 0, 0, 0, 0}};  // the gem stars keep their radius in vx
        EffectScale scale{0.6, 0.05, 0.0, -1};
        const double turn = RandomBit() ? 1.0 : 0.0;
        // Slots are age, angle, swell phase, turning sense and lifetime. A phase of 0.5 gives a
        // swell of 0, so the stars all start at the centre.
        double kind[kEffectKindValues] = {0.0, theta, 0.5, turn, double(RandomStep(25, 40, 1))};
        AddEffect(&GemStarList, EffectConfig.GemStar, x, y, &motion, &scale, nullptr, nullptr, 0, 0, kWhite, kind);
        a += 20;
    } while (a <= 359);
}

void EffectsManager::SpawnMonsterStar(int x, int y) {
    const int dx = Rand() % 40 - 20;
    const int dy = Rand() % 40 - 20;
    // Together with the fixed speed of 0.3 this gives a slow drift in a random direction, from a
    // point up to 20 pixels off the given one.
    const double phi = (Rand() % 628) * 0.01;
    EffectMotion motion{{0.3 * std::cos(phi), 0.3 * std::sin(phi), 0, 0, 0}};
    EffectScale scale{RandomStep(40, 70, 1) * 0.01, 0.05, 0.0, -1};
    double kind[kEffectKindValues] = {0.0, double(RandomStep(20, 40, 1))};
    AddEffect(&MonsterStarList, EffectConfig.MonsterStar, x + dx, y + dy, &motion, &scale, nullptr, nullptr, 0, 0,
              kWhite, kind);
}

namespace {

// The two rings' colours of each bonus kind 1 to 9; any other kind is white.
constexpr uint32_t kVortexFirst[9] = {0xFFE060C0u, 0xFFFFFF64u, 0xFFFFBA1Au, 0xFFFFFF3Fu, 0xFFFFFFFFu,
                                      0xFFFFFF1Fu, 0xFF5FDF5Fu, 0xFFFF00A0u, 0xFFFFFF9Fu};
constexpr uint32_t kVortexSecond[9] = {0xFFE060C0u, 0xFFFFFF64u, 0xFFFFBA1Au, 0xFFFFC100u, 0xFF00A103u,
                                       0xFFFFFFFFu, 0xFFFFFF1Fu, 0xFF1FE0FFu, 0xFFFF7A9Bu};

}  // namespace

// Size and mirroring are drawn once, before the loop, so both rings match and spin the same way,
// the second one faster.
void EffectsManager::SpawnVortex(int x, int y, int kind) {
    const double size = RandomStep(80, 130, 1) * 0.01;
    const int mirror = RandomBit() ? 1 : 0;
    const bool known = kind >= 1 && kind <= 9;
    for (int ring = 0; ring < 2; ++ring) {
        // A target of 10 is far above the largest scale the pass can give, 0.69, so the scale
        // removal rule does not end the vortex before its last turn.
        EffectScale scale{0.0, 0.0, 10.0, 1};  // the pass sets the scale itself
        double speed = ring == 0 ? RandomStep(80, 100, 1) * 0.001 : RandomStep(140, 160, 1) * 0.001;
        if (mirror == 0) speed = -speed;
        EffectSpin spin{WholeRadianAngle(), speed};
        const uint32_t colour = !known ? kWhite : (ring == 0 ? kVortexFirst[kind - 1] : kVortexSecond[kind - 1]);
        // Slots are turn, amplitude, ring and turn speed. At turn -1 the swell is almost -1 and
        // cancels the base size: with size 1.0, ring 0 starts near 0 and peaks at 0.6.
        double data[kEffectKindValues] = {-1.0, size * (ring == 0 ? 0.3 : 0.2), double(ring), 0.2};
        AddEffect(&VortexList, EffectConfig.Vortex, x, y, nullptr, &scale, &spin, nullptr, 0, mirror, colour, data);
    }
}

namespace {

// The leaf list of each leaf colour 1 to 9 (red, yellow, blue, orange, white, white2, green,
// bluered, yellowred), as an index into the lists kept in picture order.
constexpr int kLeafListOfColour[9] = {4, 7, 0, 3, 5, 6, 2, 1, 8};

}  // namespace

void EffectsManager::SpawnLeaves(int x, int y, int colour) {
    const bool known = colour >= 1 && colour <= 9;
    for (int n = 0; n < 6; ++n) {
        Rand();  // drawn and never used, as it always was
        const double speed = (Rand() % 11 + 15) * 0.1;
        // An unknown colour still draws the leaf's numbers, so what follows stays the same.
        EffectList* list = known ? &LeafLists[kLeafListOfColour[colour - 1]] : nullptr;
        // Angles of 0 to 300 in steps of 60 are used directly as table indexes.
        AddLeaf(list, EffectConfig.Leaf, x, y, 60 * n, speed, {15, 70}, {20, 40});
    }
    // The big leaf flies up and to the right, and it is added even when the colour is unknown.
    const int phi = RandomStep(280, 350, 1);
    const double speed = (Rand() % 11 + 5) * 0.1;
    AddLeaf(&BigLeafList, EffectConfig.BigLeaf, x, y, phi, speed, {40, 80}, {40, 80});
}

// A null list still makes every random draw and skips just the final add. Returning early would
// shift the random sequence for whatever draws next.
void EffectsManager::AddLeaf(EffectList* list, const AnimDesc& anim, int x, int y, int degrees, double speed,
                             Range sizePercent, Range spinThousandths) {
    // Slots are the two speeds, gravity, fall limit and drag. Braces evaluate from left to right,
    // so gravity is drawn before the limit.
    EffectMotion motion{{speed * CosTable[degrees], speed * SinTable[degrees], RandomStep(20, 40, 1) * 0.001,
                         RandomStep(8, 20, 1) * 0.1, 0.02}};
    const double size = RandomStep(sizePercent.low, sizePercent.high, 1) * 0.01;
    EffectScale scale{size, RandomStep(8, 15, 1) * 0.001, 0.0, -1};
    const double angle = WholeRadianAngle();
    double spinSpeed = RandomStep(spinThousandths.low, spinThousandths.high, 1) * 0.001;
    if (Rand() % 2 == 0) spinSpeed = -spinSpeed;
    EffectSpin spin{angle, spinSpeed};
    // The leaves' pass reads the lifetime of 40 to 70 from slot 4.
    double kind[kEffectKindValues] = {0.0, 0.0, 0.0, 0.0, double(RandomStep(40, 70, 1))};
    const int dx = Rand() % 10 - 5;
    const int dy = Rand() % 10 - 5;
    const int mirror = RandomBit() ? 1 : 0;
    if (list) AddEffect(list, anim, x + dx, y + dy, &motion, &scale, &spin, nullptr, 0, mirror, kWhite, kind);
}

namespace {

// A wave plays its animation once at a fixed size and leaves its list on the last frame.
void AddWave(EffectList& list, const AnimDesc& anim, int x, int y, double size) {
    // Zero growth and a target equal to the size hold the wave's scale constant.
    EffectScale scale{size, 0.0, size, -1};
    AddEffect(&list, anim, x, y, nullptr, &scale, nullptr, nullptr, 0, 0, kWhite, nullptr);
}

}  // namespace

void EffectsManager::SpawnTeleportWave(int x, int y) { AddWave(TeleportWave1List, EffectConfig.TeleportWave1, x, y, 2.0); }
void EffectsManager::SpawnExitWave(int x, int y) { AddWave(ExitWaveList, EffectConfig.ExitWave, x, y, 2.0); }
void EffectsManager::SpawnLifeWave(int x, int y) { AddWave(LifeWaveList, EffectConfig.LifeWave, x, y, 1.0); }
void EffectsManager::SpawnHeroWave(int x, int y) { AddWave(HeroWaveList, EffectConfig.HeroWave, x, y, 1.0); }

void EffectsManager::SpawnSmallStars(int x, int y) {
    // Fading at 3 to 4.5 after 100 time units makes these stars last about 157 to 185 units.
    for (int base = 0; base < 360; base += 120) AddSmallStar(x, y, base, RandomStep(30, 45, 1) * 0.1, 100.0);
}

void EffectsManager::SpawnSmallStars4(int x, int y) {
    // The shorter life and faster fade end these after about 93 to 107 time units.
    for (int base = 0; base < 360; base += 90) AddSmallStar(x, y, base, RandomStep(45, 60, 1) * 0.1, 50.0);
}

void EffectsManager::AddSmallStar(int x, int y, int baseDegrees, double fadeSpeed, double lifetime) {
    const double theta = (baseDegrees + Rand() % 30 - 15) * kStarRadiansPerDegree;
    const double s = RandomStep(35, 50, 1) * 0.01;
    EffectMotion motion{{s * std::cos(theta), s * std::sin(theta), 0, 0, 0}};
    EffectScale scale{0.0, 0.01, 1.0, 1};
    EffectFade fade{255.0, fadeSpeed, -1};
    // The random phase keeps the stars from wobbling in step, and theta is stored so the pass can
    // push across the flight.
    double kind[kEffectKindValues] = {0.0, (Rand() % 628) * 0.01, theta, lifetime};
    AddEffect(&SmallStarList, EffectConfig.SmallStar, x, y, &motion, &scale, nullptr, &fade, 0, 0, kWhite, kind);
}

void EffectsManager::SpawnDust(int x, int y) {
    for (int base = 0; base < 360; base += 15) {
        const double s = (Rand() % 11 + 30) * 0.05;
        int t = base + Rand() % 20 - 10;
        // Only the first puff can go negative, with -10 to -1 becoming 349 to 358. The last
        // reaches 354 at most, so no upper wrap is needed.
        if (t < 0) t += 359;  // 359, not 360: the table entry the dust has always used
        // With drag 0.05 the sideways speed, 2.0 at most, is gone within 40 time units.
        EffectMotion motion{{s * CosTable[t], s * SinTable[t], 0.07, (Rand() % 4 + 2) * 0.1, 0.05}};
        const double size = RandomStep(15, 40, 1) * 0.01;
        // The start size of 0.15 to 0.4 lies below each possible target, 0.5 to 1.0, so dust
        // always has room to grow.
        EffectScale scale{size, 0.008, RandomStep(5, 10, 1) * 0.1, 1};
        EffectSpin spin{WholeRadianAngle(), 0.01};
        EffectFade fade{255.0, (Rand() % 76 + 25) * 0.1, -1};
        double kind[kEffectKindValues] = {0.0, double(RandomStep(30, 40, 1))};
        AddEffect(&DustList, EffectConfig.Dust, x, y, &motion, &scale, &spin, &fade, 0, 0, kWhite, kind);
    }
}

void EffectsManager::SpawnBombField(int x, int y) {
    EffectFade fade{255.0, 0.0, -1};
    double kind[kEffectKindValues] = {0.0, 35.0};
    AddEffect(&BombFieldList, EffectConfig.BombField, x, y, nullptr, nullptr, nullptr, &fade, 0, 0, kWhite, kind);
}

void EffectsManager::SpawnBombField2(int x, int y) {
    EffectFade fade{255.0, 0.0, -1};
    // Its stage timer starts at the interval, so the first stage fires at the next step.
    double kind[kEffectKindValues] = {0.0, 150.0, 13.0, 13.0, 0.0};
    AddEffect(&BombField2List, EffectConfig.BombField2, x, y, nullptr, nullptr, nullptr, &fade, 0, 0, kWhite, kind);
}

void EffectsManager::SpawnSplinterIce(int x, int y) {
    for (int base = 0; base < 360; base += 36) AddSplinter(IceSplinterLists, x, y, base, RandomStep(40, 70, 1) * 0.1, 0.08);
}

void EffectsManager::SpawnBombSplinters(int x, int y) {
    // Four splinters per cell, against ten for ice; a whole second field of 13 cells throws 52.
    for (int base = 0; base < 360; base += 90) AddSplinter(BombSplinterLists, x, y, base, RandomStep(20, 35, 1) * 0.1, 0.04);
}

// The first argument must point to an array of kSplinterLists lists, because one is picked at
// random below.
void EffectsManager::AddSplinter(EffectList* lists, int x, int y, int baseDegrees, double speed, double gravity) {
    const double theta = (baseDegrees + Rand() % 30 - 15) * kStarRadiansPerDegree;
    EffectMotion motion{{speed * std::cos(theta), speed * std::sin(theta), gravity, 10.0, 0.01}};
    EffectScale scale{1.0, 0.03, 0.0, -1};
    const double angle = double(Rand() % 10);
    double spinSpeed = RandomStep(6, 10, 1) * 0.0025;
    if (Rand() % 2 == 0) spinSpeed = -spinSpeed;
    EffectSpin spin{angle, spinSpeed};
    EffectFade fade{255.0, 0.0, -1};
    // The splinter passes read this lifetime of 30 to 80 from slot 1.
    double kind[kEffectKindValues] = {0.0, double(RandomStep(30, 80, 1))};
    const int mirror = RandomBit() ? 1 : 0;
    // The list picks the picture.
    EffectList& list = lists[Rand() % kSplinterLists];
    AddEffect(&list, EffectConfig.SplinterIce, x, y, &motion, &scale, &spin, &fade, 1, mirror, kWhite, kind);
}
