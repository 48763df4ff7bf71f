// The descriptor INI files of play: animation families and the rule values that tune the game.
// Time is counted in units of 1/85 s and distances in pixels; a cell is 40 px.
#include "gen.h"
#include "gen_play_ini.h"

#include <string>

namespace {

using genplay::IniFile;

const std::string kConfig = "Data\\Config\\";

void WriteHero(const gen::Output& out) {
    const std::string dir = "Data\\Game\\Hero\\";
    IniFile ini(kConfig + "Hero.ini");
    ini.Section("HERO")
        // 8-frame stride covering about a cell: 40 px at 2.0 px/unit is 20 units, 8/20 = 0.4.
        .Family("Run", dir + "Run.dds", "0.4")
        .Family("Stand_Ground", dir + "Stand_Ground.dds", "0.06")  // a slow breath, about 1.5 s
        .Family("Stand_Ladder", dir + "Stand_Ladder.dds", "0.05")
        .Family("Stand_HBar", dir + "Stand_HBar.dds", "0.05")
        .Family("Fall", dir + "Fall.dds", "0.2")
        .Family("ClimbSide", dir + "ClimbSide.dds", "0.35")
        // one hand-over-hand cycle per cell: 40 px at 1.6 px/unit is 25 units, 8/25 = 0.32
        .Family("ClimbUp", dir + "ClimbUp.dds", "0.32")
        .Family("ClimbDown", dir + "ClimbDown.dds", "0.4")  // 40 px at 2.0 px/unit
        .Family("Scramble", dir + "Scramble.dds", "0.35")
        // A dig lasts 8 frames / 0.25 = 32 units (under 0.4 s); the hole opens after frame 3,
        // when the pick meets the brick.
        .Family("Dig_Ground", dir + "Dig_Ground.dds", "0.25")
        .Family("Dig_Ladder", dir + "Dig_Ladder.dds", "0.25")
        .Family("Dig_HBar", dir + "Dig_HBar.dds", "0.25")
        .Family("Exit", dir + "Exit.dds", "0.25")          // 64 units to vanish into the exit
        .Family("Teleport", dir + "Teleport.dds", "0.4")   // 16 frames: the arrival replays from 15
        .Family("Death", dir + "Death.dds", "0.3")
        .Family("DeathHammer", dir + "Death_Hammer.dds", "0.4")
        .Family("RIP", dir + "RIP.dds", "0.2")             // 60 units of landing and settling
        .Family("Appear", dir + "Appear.dds", "0.25")
        .Int("DigFrame", 3)  // below the dig's last frame (7), at the strike
        // The sprite centre sits 20 px above the feet: the middle of the hero's cell, well within
        // the 14 px the teleport start allows.
        .Int("Height", 20)
        .Int("CollideRect_Width", 20)   // half a cell: slipping past a monster needs a clear gap
        .Int("CollideRect_Height", 34)  // head to feet of the drawn figure
        .Real("vx_run_ground", "2.0")   // 170 px/s: a cell in 20 units
        .Real("vx_run_ice", "3.0")      // ice is faster and harder to stop on
        .Real("vy_climbup", "1.6")
        .Real("vy_climbdown", "2.0")
        .Real("vy_maxfall", "5.0")      // a falling cell in 8 units at full speed
        .Real("vy_fall", "0.3")         // must be above 0: standing relies on a falling speed
        .Real("vy_startfall", "1.0");
    // the flying parts of a caught hero arc up and drop off the screen in about a second
    ini.Section("HERODEATH").Real("vy_maxfall", "10.0").Real("vy_fall", "0.25");
    ini.Section("RIP").Real("vy_maxfall", "8.0").Real("vy_fall", "0.3");
    ini.Write(out);

    IniFile death(kConfig + "Monster_Death.ini");
    death.Section("MONSTERDEATH").Real("vy_maxfall", "10.0").Real("vy_fall", "0.25");
    death.Write(out);
}

void WriteItems(const gen::Output& out) {
    const std::string dir = "Data\\Game\\Items\\";
    // Heights place the pickups' centres on their cells (1..40 keeps the recomputed cell the
    // same): 20 is the cell's middle; the bomb, a 32-pixel ball, rests 16 px up on its ground.
    IniFile item(kConfig + "Item.ini");
    item.Section("ITEM")
        .Int("Key_Height", 20)
        .Family("Key", dir + "Key.dds", "0.1")  // Key2 and Key3 share the layout
        .Int("FakeHero_Height", 20)
        .Family("FakeHero", dir + "FakeHero.dds", "0.1")
        .Int("Trap_Height", 20)
        .Family("Trap", dir + "Trap.dds", "0.1")
        .Int("Bomb_Height", 16)
        .Family("Bomb", dir + "Bomb.dds", "0.1");
    item.Write(out);

    IniFile fake(kConfig + "FakeHero.ini");
    fake.Section("FAKEHERO")
        .Int("Height", 20)
        .Int("Life", 600)  // about 7 s of distraction
        .Family("Stand", dir + "FakeHero_Stand.dds", "0.12")
        .Family("Appear", dir + "FakeHero_Appear.dds", "0.25")      // 32 units, must end
        .Family("Disappear", dir + "FakeHero_Disappear.dds", "0.25");
    fake.Write(out);

    IniFile trap(kConfig + "Trap.ini");
    trap.Section("Trap")
        .Int("Height", 20)
        .Int("AppearDelay", 60)  // 0.7 s to arm: a trap cannot be dropped on a monster's head
        .Family("Stand", dir + "Trap_Stand.dds", "0.08")
        .Family("Appear", dir + "Trap_Appear.dds", "0.25")
        .Family("Catch", dir + "Trap_Catch.dds", "0.3");
    trap.Write(out);

    IniFile bomb(kConfig + "Bomb.ini");
    bomb.Section("Bomb")
        .Int("ExplodeDelay", 120)  // 1.4 s fuse: time to run a few cells away
        .Family("Stand", dir + "Bomb_Stand.dds", "0.2")
        .Family("Appear", dir + "Bomb_Appear.dds", "0.3");
    bomb.Write(out);
}

void WriteEffects(const gen::Output& out) {
    const std::string fx = "Data\\Game\\Effects\\";
    IniFile ini(kConfig + "CommonEffects.ini");
    // Waves play once and leave when they end: 12 frames at 0.3 is 40 units, half a second.
    // Lists drawn twice per frame (foam, stars) advance twice as fast, hence the lower speeds.
    ini.Section("CommonEffects")
        .Family("EdgeFoam", fx + "edgefoam_black.dds", "0.1")
        .Family("Foam", fx + "foam_black.dds", "0.12")
        .Family("GemStar", fx + "gemstar.dds", "0.15")
        .Family("GemStarField", fx + "gemstar_field.dds", "0.15")
        .Family("Vortex", fx + "vortex.dds", "0.3")
        .Family("BigLeaf", fx + "leaf_big.dds", "0.15")
        .Family("Leaf", fx + "leaf_blue.dds", "0.2")
        .Family("SmallStar", fx + "SmallStar.dds", "0.2")
        .Family("TeleportWave1", fx + "teleport_wave1.dds", "0.3")
        .Family("ExitWave", fx + "Exit_wave.dds", "0.25")
        .Family("LifeWave", fx + "Life_wave.dds", "0.3")
        .Family("Dust", fx + "Dust.dds", "0.2")
        .Family("BombField", "Data\\Game\\Items\\bomb_field.dds", "0.3")
        .Family("BombField2", "Data\\Game\\Items\\bomb_field2.dds", "0.3")
        .Family("SplinterIce", fx + "splinter_ice1.dds", "0.3")
        .Family("HeroWave", fx + "Hero_Wave.dds", "0.3")
        .Family("MonsterStar", fx + "gemstar.dds", "0.15")
        .Family("MonsterStarField", fx + "gemstar_field.dds", "0.15")
        .Family("ItemLightfield", fx + "Item_Lightfield.dds", "0.1");
    ini.Write(out);
}

void WriteWorldObjects(const gen::Output& out) {
    const std::string w1 = "Data\\Game\\Worlds\\1\\";  // all three worlds share the layouts
    IniFile exit(kConfig + "Exit.ini");
    exit.Section("EXIT")
        .Family("Appear", w1 + "Blocks\\Exit_Appear.dds", "0.25")
        .Family("Stand", w1 + "Blocks\\Exit_Stand.dds", "0.15")
        .Family("Closed", w1 + "Blocks\\Exit_Closed.dds", "0.08")
        .Family("Open", w1 + "Blocks\\Exit_Closed_Open.dds", "0.25")
        .Family("Glow", "Data\\Game\\Effects\\Exit_Glow.dds", "0.1")
        // 64-pixel doors drawn 12 px above the cell's centre stand on the cell's floor
        .Int("Height1", 12)
        .Int("Height2", 12)
        .Int("Height3", 12);
    exit.Write(out);

    IniFile pointer(kConfig + "Pointer.ini");
    pointer.Section("Pointer")
        .Family("Stand", w1 + "Objects\\Pointer.dds", "0.15")
        .Family("Death", w1 + "Objects\\Pointer_Death.dds", "0.3")
        .Int("Height1", 0)  // the arrow floats in the middle of the cell above the buried gem
        .Int("Height2", 0)
        .Int("Height3", 0);
    pointer.Write(out);

    // Pads are drawn at their cell's centre (height 0 keeps their cell where it was placed); a
    // teleport's work lasts 16 frames at 0.4 = 40 units, as long as the hero's vanishing.
    IniFile tport(kConfig + "Teleport.ini");
    for (const char* side : {"in", "out"}) {
        tport.Section(std::string(side) == "in" ? "TPortIn" : "TPortOut")
            .Family("Stand", w1 + "Objects\\Teleport_" + side + "_stand.dds", "0.15")
            .Family("Work", w1 + "Objects\\Teleport_" + side + "_work.dds", "0.4")
            .Int("Height1", 0)
            .Int("Height2", 0)
            .Int("Height3", 0);
    }
    tport.Write(out);
}

void WriteBonuses(const gen::Output& out) {
    IniFile bonus(kConfig + "Bonus.ini");
    bonus.Section("BONUS")
        .Int("Life", 900)  // a bonus waits about 10 s before it goes
        // 30 x 30 around the bonus centre (20 px up): the hero's centre, also 20 px up, falls
        // inside whenever he stands in the bonus's cell
        .Int("CollideRect_Width", 30)
        .Int("CollideRect_Height", 30)
        .Family("Life", "Data\\Game\\Bonuses\\Life.dds", "0.15")
        .Int("Life_Height", 20);
    for (int n = 1; n <= 9; ++n) {
        const std::string name = "Score" + std::to_string(n);
        bonus.Family(name, "Data\\Game\\Bonuses\\" + name + ".dds", "0.2").Int(name + "_Height", 20);
    }
    bonus.Write(out);

    IniFile gems(kConfig + "Gems.ini");
    gems.Section("GEMS");
    for (int w = 1; w <= 3; ++w)
        for (int k = 1; k <= 6; ++k)
            gems.Family("Gem" + std::to_string(k) + "_" + std::to_string(w),
                        "Data\\Game\\Worlds\\" + std::to_string(w) + "\\Gems\\Gem" + std::to_string(k) + ".dds",
                        k % 2 ? "0.12" : "0.1");  // neighbouring gems twinkle out of step
    gems.Int("CollideRect_Width", 24).Int("CollideRect_Height", 24);  // touched, not merely passed
    gems.Write(out);
}

struct Climber {
    const char* file;
    const char* section;
    const char* folder;
    const char* run;   // px per time unit on the ground; ice runs half as fast again
    const char* ice;
};

void WriteMonsters(const gen::Output& out) {
    // Later worlds' monsters are a little quicker; all stay slower than the hero (2.0) so a
    // chase can be won.
    const Climber climbers[] = {{"Monster_Mummy.ini", "Mummy", "Mummy", "1.1", "1.65"},
                                {"Monster_Cyclop.ini", "CYCLOP", "Cyclop", "1.25", "1.85"},
                                {"Monster_Troll.ini", "TROLL", "Troll", "1.35", "2.0"}};
    for (const Climber& m : climbers) {
        const std::string dir = std::string("Data\\Game\\Monsters\\") + m.folder + "\\";
        IniFile ini(kConfig + m.file);
        ini.Section(m.section)
            .Family("Appear", dir + "Appear.dds", "0.2")
            .Family("Appear2", dir + "Appear2.dds", "0.2")
            .Family("Run", dir + "Run.dds", "0.24")
            .Family("Stand_Ground", dir + "Stand_Ground.dds", "0.06")
            .Family("Stand_Ladder", dir + "Stand_Ladder.dds", "0.05")
            .Family("Stand_HBar", dir + "Stand_HBar.dds", "0.05")
            .Family("Fall", dir + "Fall.dds", "0.2")
            .Family("ClimbSide", dir + "ClimbSide.dds", "0.25")
            .Family("ClimbUp", dir + "ClimbUp.dds", "0.2")
            .Family("ClimbDown", dir + "ClimbDown.dds", "0.28")
            .Family("Scramble", dir + "Scramble.dds", "0.25")
            // 8 frames at 0.2 is 40 units; climbing the 40 px out at 1.5 px/unit takes 27
            .Family("Jump", dir + "Jump.dds", "0.2")
            .Family("Teleport", dir + "Teleport.dds", "0.4")  // 16 frames, arrival at 15
            .Family("Death", dir + "Death.dds", "0.3")
            .Family("Trapped", dir + "Trapped.dds", "0.15")
            .Int("Height", 20)              // the same centring as the hero's
            .Int("CollideRect_Width", 24)
            .Int("CollideRect_Height", 32)  // taller than the hero's height: a touch catches him
            .Real("vx_run_ground", m.run)
            .Real("vx_run_ice", m.ice)
            .Real("vy_climbup", "1.0")
            .Real("vy_climbdown", "1.4")
            .Real("vy_maxfall", "5.0")
            .Real("vy_fall", "0.3")
            .Real("vy_startfall", "1.0")
            .Real("jump_speed", "1.5")
            .Real("jump_frame", "2.0");  // leaves the hole after the crouch, before Jump ends (7)
        ini.Write(out);
    }
    // Stone monsters only walk: slow and heavy, slightly faster on ice.
    const struct {
        const char* file;
        const char* section;
        const char* folder;
    } stones[] = {{"Monster_Stoneman.ini", "STONEMAN", "Stoneman"}, {"Monster_Stoneman2.ini", "Stoneman2", "Stoneman2"}};
    for (const auto& s : stones) {
        const std::string dir = std::string("Data\\Game\\Monsters\\") + s.folder + "\\";
        IniFile ini(kConfig + s.file);
        ini.Section(s.section)
            .Family("Run", dir + "Run.dds", "0.16")
            .Family("Turn", dir + "Turn.dds", "0.25")
            .Family("Death", dir + "Death.dds", "0.3")
            .Int("Height", 20)
            .Int("CollideRect_Width", 28)
            .Int("CollideRect_Height", 34)
            .Real("vx_run_ground", "0.8")
            .Real("vx_run_ice", "1.2");
        ini.Write(out);
    }
}

void WriteLevel(const gen::Output& out) {
    IniFile level(kConfig + "Level.ini");
    level.Section("LEVEL")
        .Family("Ice", "Data\\Game\\Worlds\\Common\\Ice1.dds", "0.2")  // Ice2 shares the layout
        // A cloud is one still picture that drifts and fades; it never needs to advance.
        .Family("Cloud", "Data\\Game\\Worlds\\1\\BackGround\\Cloud1.dds", "0.01")
        // nearer layers are more opaque; the far, small clouds fade into the sky
        .Int("CloudsAlpha1", 200)
        .Int("CloudsAlpha2", 170)
        .Int("CloudsAlpha3", 140);
    level.Write(out);

    IniFile tutorial(kConfig + "Tutorial.ini");
    tutorial.Section("TUTORIAL").Int("posx", 400).Int("posy", 250);  // above centre, clear of the bar
    tutorial.Write(out);
}

void WriteDescriptors(const gen::Output& out) {
    WriteHero(out);
    WriteItems(out);
    WriteEffects(out);
    WriteWorldObjects(out);
    WriteBonuses(out);
    WriteMonsters(out);
    WriteLevel(out);
}

gen::Step step("42-play-descriptors", &WriteDescriptors);

}  // namespace
