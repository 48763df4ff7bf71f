// The loaders of the world-dependent groups: world objects, bonuses and gems, monster kinds.
#include "engine/core/handover.h"
#include "engine/core/log.h"
#include "game/resources/descriptor_loader.h"
#include "game/resources/game_resources.h"

#include <string>

namespace {

// Loads the art that depends on WorldIndex into three separate groups: world objects, bonuses with
// gems, and one monster kind at a time. Each loader binds its own DescriptorLoader to its group,
// picks a file and section with Use, and reads into the global records. KnownWorld guards the
// world-dependent parts, since paths, tables and slot numbers are computed from WorldIndex. An
// unknown world counts as success with nothing loaded, whereas a failed picture or animation
// returns the failure code.
const std::string kConfig = "Data\\Config\\";

bool KnownWorld(const char* what) {
    if (WorldIndex >= 0 && WorldIndex < 3) return true;
    // Nothing of an unknown world exists; the loader reports success, so say it here.
    Log::Write(AppLog, "%s: no art for world %d, nothing loaded\n", what, WorldIndex);
    return false;
}

// Folders count from 1 while WorldIndex counts from 0, so world 0 reads from Data\Game\Worlds\1\.
std::string WorldFolder() { return "Data\\Game\\Worlds\\" + std::to_string(WorldIndex + 1) + "\\"; }

// Reads all three heights whatever the world is; WorldHeights::ForWorld picks one later. The
// caller must have chosen the section.
void LoadHeights(DescriptorLoader& load, WorldHeights& heights) {
    load.Int(heights.values[0], "Height1");
    load.Int(heights.values[1], "Height2");
    load.Int(heights.values[2], "Height3");
}

// The section and the side are passed separately because they differ in form: section TPortIn goes
// with files such as Teleport_in_stand.dds.
void LoadPad(DescriptorLoader& load, TeleportDescriptor& pad, const char* section, const std::string& side) {
    const std::string objects = WorldFolder() + "Objects\\";
    load.Use(kConfig + "Teleport.ini", section);
    load.StripAndAnim(pad.Stand, objects + "Teleport_" + side + "_stand.dds", "Stand");
    load.StripAndAnim(pad.Work, objects + "Teleport_" + side + "_work.dds", "Work");
    LoadHeights(load, pad.Height);
}

}  // namespace

int GameResources::LoadWorldObjects() {
    // Tested before any path is built, so a bad index never becomes a folder name.
    if (!KnownWorld("World objects")) return 0;
    DescriptorLoader load(sprite, world, "World objects");
    const std::string w = WorldFolder();

    load.Use(kConfig + "Exit.ini", "EXIT");
    load.StripAndAnim(ExitConfig.Appear, w + "Blocks\\Exit_Appear.dds", "Appear");
    load.StripAndAnim(ExitConfig.Stand, w + "Blocks\\Exit_Stand.dds", "Stand");
    load.StripAndAnim(ExitConfig.Closed, w + "Blocks\\Exit_Closed.dds", "Closed");
    load.StripAndAnim(ExitConfig.Open, w + "Blocks\\Exit_Closed_Open.dds", "Open");
    // The glow is shared by all worlds, so its path does not start with the world folder.
    load.StripAndAnim(ExitConfig.Glow, "Data\\Game\\Effects\\Exit_Glow.dds", "Glow");
    LoadHeights(load, ExitConfig.Height);

    load.Use(kConfig + "Pointer.ini", "Pointer");
    load.StripAndAnim(PointerConfig.Stand, w + "Objects\\Pointer.dds", "Stand");
    load.StripAndAnim(PointerConfig.Death, w + "Objects\\Pointer_Death.dds", "Death");
    LoadHeights(load, PointerConfig.Height);

    LoadPad(load, TeleportInConfig, "TPortIn", "in");
    LoadPad(load, TeleportOutConfig, "TPortOut", "out");

    // The ladder pieces are plain textures without animation keys, so the section chosen last does
    // not matter here.
    load.Texture(EscapeLadderTextures.Body, w + "blocks\\Ladder.tga");
    load.Texture(EscapeLadderTextures.Cap, w + "blocks\\Ladder_Knob.tga");
    return load.Result();
}

// The life bonus is the same in every world and loads first, even for an unknown one; gems and
// scores follow only for a known world.
int GameResources::LoadBonusResources() {
    DescriptorLoader load(sprite, bonus, "Bonuses");
    BonusDescriptor& b = BonusConfig;
    load.Use(kConfig + "Bonus.ini", "BONUS");
    load.Int(b.Life, "Life");
    load.Int(b.CollideRect_Width, "CollideRect_Width");
    load.Int(b.CollideRect_Height, "CollideRect_Height");
    load.Strip(b.Kind[0].strip, "Data\\Game\\Bonuses\\Life.dds");
    load.Anim(b.Kind[0].anim, "Life");
    load.Int(b.Kind[0].Height, "Life_Height");
    // This has to come before the world test, whose return of 0 would otherwise hide a failed life
    // bonus.
    if (load.Failed()) return load.Result();
    if (!KnownWorld("Gems and score bonuses")) return 0;

    // This local hides the member group of the same name; the loader is already bound to the bonus
    // group.
    const std::string world = std::to_string(WorldIndex + 1);
    load.Use(kConfig + "Gems.ini", "GEMS");
    for (int k = 1; k <= kGemKinds; ++k) {
        const std::string gem = "Gem" + std::to_string(k);
        // The picture takes its world from the folder and the animation from the key: in world 1,
        // gem 3 uses Worlds\2\Gems\Gem3.dds and the prefix Gem3_2.
        load.StripAndAnim(GemConfig.Gem[k - 1], WorldFolder() + "Gems\\" + gem + ".dds", gem + "_" + world);
    }
    load.Int(GemConfig.CollideRect_Width, "CollideRect_Width");
    load.Int(GemConfig.CollideRect_Height, "CollideRect_Height");

    // Gems.ini is still selected, so the bonus file must be chosen again before the score keys are
    // read.
    load.Use(kConfig + "Bonus.ini", "BONUS");
    // Each world owns three slots after the life slot 0: world 0 fills 1 to 3 and world 2 fills 7
    // to 9, the last of the ten. Slots of other worlds are left alone, so a previous world's
    // pictures stay until the bonus group is released.
    for (int n = 3 * WorldIndex + 1; n <= 3 * WorldIndex + 3; ++n) {
        const std::string score = "Score" + std::to_string(n);
        load.Strip(b.Kind[n].strip, "Data\\Game\\Bonuses\\" + score + ".dds");
        load.Anim(b.Kind[n].anim, score);
        load.Int(b.Kind[n].Height, score + "_Height");
    }
    return load.Result();
}

int GameResources::LoadMonsterResources(int kind) {
    if (kind != 1 && kind != 2) {
        Log::Write(AppLog, "Monster kind %d has no art, nothing loaded\n", kind);
        return 0;
    }
    // The three-entry tables below are indexed by WorldIndex without a further check and rely on
    // this one.
    if (!KnownWorld("Monsters")) return 0;
    // Each kind has its own group, so one can be released while the other stays loaded.
    DescriptorLoader load(sprite, kinds[size_t(kind)], "Monsters");

    if (kind == 1) {
        static const char* const files[] = {"Monster_Mummy.ini", "Monster_Cyclop.ini", "Monster_Troll.ini"};
        static const char* const sections[] = {"Mummy", "CYCLOP", "TROLL"};
        static const char* const folders[] = {"Mummy", "Cyclop", "Troll"};
        MonsterDescriptor& m = MonsterConfig;
        const std::string dir = std::string("Data\\Game\\Monsters\\") + folders[WorldIndex] + "\\";
        // File, section and folder come from parallel tables and must keep the same world order.
        load.Use(kConfig + files[WorldIndex], sections[WorldIndex]);
        const struct {
            StripAnim* pair;
            const char* name;
        } animations[] = {
            {&m.Appear, "Appear"},       {&m.Appear2, "Appear2"},     {&m.Run, "Run"},
            {&m.Stand_Ground, "Stand_Ground"}, {&m.Stand_Ladder, "Stand_Ladder"}, {&m.Stand_HBar, "Stand_HBar"},
            {&m.Fall, "Fall"},           {&m.ClimbSide, "ClimbSide"}, {&m.ClimbUp, "ClimbUp"},
            {&m.ClimbDown, "ClimbDown"}, {&m.Scramble, "Scramble"},   {&m.Jump, "Jump"},
            {&m.Teleport, "Teleport"},   {&m.Death, "Death"},         {&m.Trapped, "Trapped"},
        };
        // Here one name serves as member, file and prefix, so unlike the hero's table no separate
        // file column is needed.
        for (const auto& a : animations) load.StripAndAnim(*a.pair, dir + a.name + ".dds", a.name);
        load.Int(m.Height, "Height");
        load.Int(m.CollideRect_Width, "CollideRect_Width");
        load.Int(m.CollideRect_Height, "CollideRect_Height");
        LoadActorSpeeds(load, m);
        load.Real(m.jump_speed, "jump_speed");
        load.Real(m.jump_frame, "jump_frame");
        return load.Result();
    }

    // Worlds 2 and 3 share the second stone monster.
    StonemanDescriptor& s = StonemanConfig;
    const bool first = WorldIndex == 0;
    const std::string dir = std::string("Data\\Game\\Monsters\\") + (first ? "Stoneman" : "Stoneman2") + "\\";
    // The folder, the file and the section all follow the same flag, so pictures and numbers come
    // from the same monster.
    load.Use(kConfig + (first ? "Monster_Stoneman.ini" : "Monster_Stoneman2.ini"), first ? "STONEMAN" : "Stoneman2");
    load.StripAndAnim(s.Run, dir + "Run.dds", "Run");
    load.StripAndAnim(s.Turn, dir + "Turn.dds", "Turn");
    load.StripAndAnim(s.Death, dir + "Death.dds", "Death");
    load.Int(s.Height, "Height");
    load.Int(s.CollideRect_Width, "CollideRect_Width");
    load.Int(s.CollideRect_Height, "CollideRect_Height");
    // LoadActorSpeeds cannot be used here: this record has only the two running speeds and none of
    // the vertical ones.
    load.Real(s.vx_run_ground, "vx_run_ground");
    load.Real(s.vx_run_ice, "vx_run_ice");
    return load.Result();
}
