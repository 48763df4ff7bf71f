// The descriptor records of play: the art and rule values read from the descriptor INI files of
// "Data\Config\", one global record per file, from which the level objects copy what they need.
#pragma once

#include "engine/font/bitmap_font.h"
#include "engine/resources/records.h"

#include <cstdint>

// One animation of a descriptor: the frame strip and the animation family read right after it.
struct StripAnim {
    FrameStrip strip;
    AnimDesc anim;
};

// A strip and animation with the height the object is drawn above its ground.
struct StripAnimHeight {
    FrameStrip strip;
    AnimDesc anim;
    int32_t Height = 0;
};

// "vy_maxfall" and "vy_fall" of a falling body.
struct FallValues {
    double vy_maxfall = 0.0;
    double vy_fall = 0.0;
};

// "Height1" to "Height3": one drawing height per world; only the current world's is used.
struct WorldHeights {
    int32_t values[3] = {};
    // The height of world 0, 1 or 2; 0 for any other world.
    int32_t ForWorld(int world) const { return world >= 0 && world < 3 ? values[world] : 0; }
};

// Hero.ini (and the corpse fall of Monster_Death.ini).
struct HeroDescriptor {
    StripAnim Run, Stand_Ground, Stand_Ladder, Stand_HBar, Fall, ClimbSide, ClimbUp, ClimbDown, Scramble,
        Dig_Ground, Dig_Ladder, Dig_HBar, Exit, Teleport, Death, DeathHammer, RIP, Appear;
    int32_t DigFrame = 0;
    int32_t Height = 0;
    int32_t CollideRect_Width = 0;
    int32_t CollideRect_Height = 0;
    double vx_run_ground = 0.0;
    double vx_run_ice = 0.0;
    double vy_climbup = 0.0;
    double vy_climbdown = 0.0;
    double vy_maxfall = 0.0;
    double vy_fall = 0.0;
    double vy_startfall = 0.0;
    FallValues HeroDeath;     // section "HERODEATH": the flying parts of a dead hero
    FallValues Rip;           // section "RIP": the falling tombstone
    FallValues MonsterDeath;  // Monster_Death.ini "MONSTERDEATH": monster corpses
};

// Item.ini: the four pickups, each with the height it floats at.
struct ItemDescriptor {
    StripAnimHeight Key, FakeHero, Trap, Bomb;
};

// FakeHero.ini.
struct FakeHeroDescriptor {
    int32_t Height = 0;
    int32_t Life = 0;  // the decoy's life in time units
    StripAnim Stand, Appear, Disappear;
};

// Trap.ini.
struct TrapDescriptor {
    int32_t Height = 0;
    int32_t AppearDelay = 0;  // arming delay in time units
    StripAnim Stand, Appear, Catch;
};

// Bomb.ini.
struct BombDescriptor {
    int32_t ExplodeDelay = 0;  // the fuse in time units
    StripAnim Stand, Appear;
};

inline constexpr int kLeafStrips = 9;
inline constexpr int kSplinterStrips = 4;

// CommonEffects.ini: 32 strips and 19 animations; some strips share the animation before them.
struct EffectDescriptor {
    // strips, in load order
    FrameStrip EdgeFoamBlack, EdgeFoamWhite, FoamBlack, FoamWhite, GemStarStrip, GemStarFieldStrip, VortexStrip,
        BigLeafStrip;
    // blue, bluered, green, orange, red, white, white2, yellow, yellowred
    FrameStrip LeafStrips[kLeafStrips];
    FrameStrip SmallStarStrip, TeleportWave1Strip, ExitWaveStrip, LifeWaveStrip, DustStrip, BombFieldStrip,
        BombField2Strip;
    FrameStrip SplinterIceStrips[kSplinterStrips];
    FrameStrip HeroWaveStrip, MonsterStarStrip, MonsterStarFieldStrip, ItemLightfieldStrip;
    // animations, named by their key prefix
    AnimDesc EdgeFoam, Foam, GemStar, GemStarField, Vortex, BigLeaf, Leaf, SmallStar, TeleportWave1, ExitWave,
        LifeWave, Dust, BombField, BombField2, SplinterIce, HeroWave, MonsterStar, MonsterStarField, ItemLightfield;
};

// Exit.ini.
struct ExitDescriptor {
    StripAnim Appear, Stand, Closed, Open, Glow;
    WorldHeights Height;
};

// Pointer.ini.
struct PointerDescriptor {
    StripAnim Stand, Death;
    WorldHeights Height;
};

// Teleport.ini, one section per pad side.
struct TeleportDescriptor {
    StripAnim Stand, Work;
    WorldHeights Height;
};

// The ladder an opened exit lets down: body and end cap.
struct EscapeLadderDescriptor {
    TextureRecord Body;
    TextureRecord Cap;
};

inline constexpr int kBonusKinds = 10;  // 0 the life bonus, 1 to 9 the score bonuses

// Bonus.ini: one slot per bonus kind; only the life slot and the current world's three score slots
// are loaded.
struct BonusDescriptor {
    StripAnimHeight Kind[kBonusKinds];
    int32_t Life = 0;  // the bonus lifetime in time units
    int32_t CollideRect_Width = 0;
    int32_t CollideRect_Height = 0;
};

inline constexpr int kGemKinds = 6;       // gem codes 373 to 378
inline constexpr int kFirstGemCode = 373;

// Gems.ini: the six gems of the current world.
struct GemDescriptor {
    StripAnim Gem[kGemKinds];  // Gem[k - 1] draws gem code 372 + k
    int32_t CollideRect_Width = 0;
    int32_t CollideRect_Height = 0;
};

// Monster_Mummy.ini, Monster_Cyclop.ini or Monster_Troll.ini: the climbing monster of the world.
struct MonsterDescriptor {
    StripAnim Appear, Appear2, Run, Stand_Ground, Stand_Ladder, Stand_HBar, Fall, ClimbSide, ClimbUp, ClimbDown,
        Scramble, Jump, Teleport, Death, Trapped;
    int32_t Height = 0;
    int32_t CollideRect_Width = 0;
    int32_t CollideRect_Height = 0;
    double vx_run_ground = 0.0;
    double vx_run_ice = 0.0;
    double vy_climbup = 0.0;
    double vy_climbdown = 0.0;
    double vy_maxfall = 0.0;
    double vy_fall = 0.0;
    double vy_startfall = 0.0;
    double jump_speed = 0.0;
    double jump_frame = 0.0;
};

// Monster_Stoneman.ini or Monster_Stoneman2.ini: the stone monster of the world.
struct StonemanDescriptor {
    StripAnim Run, Turn, Death;
    int32_t Height = 0;
    int32_t CollideRect_Width = 0;
    int32_t CollideRect_Height = 0;
    double vx_run_ground = 0.0;
    double vx_run_ice = 0.0;
};

inline constexpr int kExitHints = 5;
inline constexpr int kHintUnits = 100;  // UTF-16 units of a hint buffer, terminator included

// The records live for the whole run and are never destroyed, so no owner released at exit can
// reach a record that is already gone; a record keeps its numbers after its textures are released.
extern HeroDescriptor& HeroConfig;
extern ItemDescriptor& ItemConfig;
extern FakeHeroDescriptor& FakeHeroConfig;
extern TrapDescriptor& TrapConfig;
extern BombDescriptor& BombConfig;
extern EffectDescriptor& EffectConfig;
extern ExitDescriptor& ExitConfig;
extern PointerDescriptor& PointerConfig;
extern TeleportDescriptor& TeleportInConfig;
extern TeleportDescriptor& TeleportOutConfig;
extern EscapeLadderDescriptor& EscapeLadderTextures;
extern BonusDescriptor& BonusConfig;
extern GemDescriptor& GemConfig;
extern MonsterDescriptor& MonsterConfig;
extern StonemanDescriptor& StonemanConfig;

// The font of flying messages; its page belongs to the common group.
extern BitmapFont& MessageFont;

// The hint texts shown when the last gem is taken: zeroed buffers, so they read as empty texts
// until loaded.
extern char16_t ExitHints[kExitHints][kHintUnits];
extern char16_t KeyHint[kHintUnits];
