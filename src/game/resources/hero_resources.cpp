// The loader of the common group: hero, pickups, placed objects, effects, message font, hints.
#include "engine/core/handover.h"
#include "engine/core/log.h"
#include "engine/uini/uini.h"
#include "game/resources/descriptor_loader.h"
#include "game/resources/game_resources.h"

#include <algorithm>
#include <string>

namespace {

// Fills the hero, item, placed-object and effect records from INI files and frame strips, then
// loads the message font and the hint texts. LoadHeroResources binds one DescriptorLoader to the
// common group and passes it through the helpers in turn, so the chosen file, section and failure
// state carry over from one to the next. A helper that moves to another file or section must call
// Use before it reads. A failed strip or animation fails the whole load, while the font and the
// hints cannot.
const std::string kConfig = "Data\\Config\\";

void LoadHero(DescriptorLoader& load) {
    const std::string ini = kConfig + "Hero.ini";
    const std::string dir = "Data\\Game\\Hero\\";
    HeroDescriptor& h = HeroConfig;
    load.Use(ini, "HERO");
    // Each row ties a record member to its picture and key prefix. The names mostly agree, but not
    // always: DeathHammer reads Death_Hammer.dds with the prefix DeathHammer, so neither can be
    // derived from the other.
    const struct {
        StripAnim* pair;
        const char* file;
        const char* prefix;
    } animations[] = {
        {&h.Run, "Run.dds", "Run"},
        {&h.Stand_Ground, "Stand_Ground.dds", "Stand_Ground"},
        {&h.Stand_Ladder, "Stand_Ladder.dds", "Stand_Ladder"},
        {&h.Stand_HBar, "Stand_HBar.dds", "Stand_HBar"},
        {&h.Fall, "Fall.dds", "Fall"},
        {&h.ClimbSide, "ClimbSide.dds", "ClimbSide"},
        {&h.ClimbUp, "ClimbUp.dds", "ClimbUp"},
        {&h.ClimbDown, "ClimbDown.dds", "ClimbDown"},
        {&h.Scramble, "Scramble.dds", "Scramble"},
        {&h.Dig_Ground, "Dig_Ground.dds", "Dig_Ground"},
        {&h.Dig_Ladder, "Dig_Ladder.dds", "Dig_Ladder"},
        {&h.Dig_HBar, "Dig_HBar.dds", "Dig_HBar"},
        {&h.Exit, "Exit.dds", "Exit"},
        {&h.Teleport, "Teleport.dds", "Teleport"},
        {&h.Death, "Death.dds", "Death"},
        {&h.DeathHammer, "Death_Hammer.dds", "DeathHammer"},
        {&h.RIP, "RIP.dds", "RIP"},
        {&h.Appear, "Appear.dds", "Appear"},
    };
    // After a failing row the loop still runs to its end, but the loader ignores the remaining
    // calls.
    for (const auto& a : animations) load.StripAndAnim(*a.pair, dir + a.file, a.prefix);

    load.Int(h.DigFrame, "DigFrame");
    load.Int(h.Height, "Height");
    load.Int(h.CollideRect_Width, "CollideRect_Width");
    load.Int(h.CollideRect_Height, "CollideRect_Height");
    LoadActorSpeeds(load, h);
    // The same two key names are read from three sections here, so only the preceding Use decides
    // which body's values arrive. Moving a Real call across a Use would silently load another
    // body's speeds.
    load.Use(ini, "HERODEATH");
    load.Real(h.HeroDeath.vy_maxfall, "vy_maxfall");
    load.Real(h.HeroDeath.vy_fall, "vy_fall");
    load.Use(kConfig + "Monster_Death.ini", "MONSTERDEATH");
    load.Real(h.MonsterDeath.vy_maxfall, "vy_maxfall");
    load.Real(h.MonsterDeath.vy_fall, "vy_fall");
    // Back to Hero.ini, since the corpse values switched the loader to another file.
    load.Use(ini, "RIP");
    load.Real(h.Rip.vy_maxfall, "vy_maxfall");
    load.Real(h.Rip.vy_fall, "vy_fall");
}

// Reads from the section the caller has chosen. The name serves as both key stem and animation
// prefix: "Trap" reads Trap_Height and then the Trap family.
void LoadPickup(DescriptorLoader& load, StripAnimHeight& item, const std::string& name, const std::string& strip) {
    load.Int(item.Height, name + "_Height");
    load.Strip(item.strip, strip);
    load.Anim(item.anim, name);
}

void LoadItems(DescriptorLoader& load) {
    const std::string dir = "Data\\Game\\Items\\";
    load.Use(kConfig + "Item.ini", "ITEM");
    // The key's picture follows the world; a world without one gets no key strip (logged) and
    // the loader goes on.
    static const char* const keys[] = {"Key.dds", "Key2.dds", "Key3.dds"};
    // The key repeats the steps of LoadPickup by hand because its strip may be skipped, while its
    // height and animation are read in any world.
    load.Int(ItemConfig.Key.Height, "Key_Height");
    // WorldIndex counts from 0, so world 1 takes Key2.dds. The test also keeps the index inside
    // the three-entry table.
    if (WorldIndex >= 0 && WorldIndex < 3)
        load.Strip(ItemConfig.Key.strip, dir + keys[WorldIndex]);
    else
        Log::Write(AppLog, "No key picture for world %d\n", WorldIndex);
    load.Anim(ItemConfig.Key.anim, "Key");
    LoadPickup(load, ItemConfig.FakeHero, "FakeHero", dir + "FakeHero.dds");
    LoadPickup(load, ItemConfig.Trap, "Trap", dir + "Trap.dds");
    LoadPickup(load, ItemConfig.Bomb, "Bomb", dir + "Bomb.dds");

    load.Use(kConfig + "FakeHero.ini", "FAKEHERO");
    load.Int(FakeHeroConfig.Height, "Height");
    load.Int(FakeHeroConfig.Life, "Life");
    // The numbers were read under FAKEHERO and the animations follow under FakeHero; the two
    // spellings name one section only to a reader that ignores case.
    load.Use(kConfig + "FakeHero.ini", "FakeHero");
    load.StripAndAnim(FakeHeroConfig.Stand, dir + "FakeHero_Stand.dds", "Stand");
    load.StripAndAnim(FakeHeroConfig.Appear, dir + "FakeHero_Appear.dds", "Appear");
    load.StripAndAnim(FakeHeroConfig.Disappear, dir + "FakeHero_Disappear.dds", "Disappear");

    load.Use(kConfig + "Trap.ini", "Trap");
    load.Int(TrapConfig.Height, "Height");
    load.Int(TrapConfig.AppearDelay, "AppearDelay");
    load.StripAndAnim(TrapConfig.Stand, dir + "Trap_Stand.dds", "Stand");
    load.StripAndAnim(TrapConfig.Appear, dir + "Trap_Appear.dds", "Appear");
    load.StripAndAnim(TrapConfig.Catch, dir + "Trap_Catch.dds", "Catch");

    load.Use(kConfig + "Bomb.ini", "Bomb");
    load.Int(BombConfig.ExplodeDelay, "ExplodeDelay");
    load.StripAndAnim(BombConfig.Stand, dir + "Bomb_Stand.dds", "Stand");
    load.StripAndAnim(BombConfig.Appear, dir + "Bomb_Appear.dds", "Appear");
}

void LoadEffects(DescriptorLoader& load) {
    EffectDescriptor& e = EffectConfig;
    load.Use(kConfig + "CommonEffects.ini", "CommonEffects");
    // Both spellings name one folder; they are kept as written, since they appear in the boxes.
    const std::string fx = "Data\\Game\\Effects\\";
    const std::string fx2 = "data\\game\\effects\\";
    // A null animation: the strip shares the family read before it.
    const struct {
        FrameStrip* strip;
        // A std::string and not a char pointer, because the paths are joined while the table is
        // built; a pointer into such a temporary would dangle once its row was done.
        std::string path;
        AnimDesc* anim;
        const char* prefix;
    } effects[] = {
        {&e.EdgeFoamBlack, fx + "edgefoam_black.dds", &e.EdgeFoam, "EdgeFoam"},
        {&e.EdgeFoamWhite, fx + "edgefoam_white.dds", nullptr, nullptr},
        {&e.FoamBlack, fx + "foam_black.dds", &e.Foam, "Foam"},
        {&e.FoamWhite, fx + "foam_white.dds", nullptr, nullptr},
        {&e.GemStarStrip, fx2 + "gemstar.dds", &e.GemStar, "GemStar"},
        {&e.GemStarFieldStrip, fx2 + "gemstar_field.dds", &e.GemStarField, "GemStarField"},
        {&e.VortexStrip, fx2 + "vortex.dds", &e.Vortex, "Vortex"},
        {&e.BigLeafStrip, fx2 + "leaf_big.dds", &e.BigLeaf, "BigLeaf"},
        {&e.LeafStrips[0], fx2 + "leaf_blue.dds", &e.Leaf, "Leaf"},
        {&e.LeafStrips[1], fx2 + "leaf_bluered.dds", &e.Leaf, "Leaf"},
        {&e.LeafStrips[2], fx2 + "leaf_green.dds", &e.Leaf, "Leaf"},
        {&e.LeafStrips[3], fx2 + "leaf_orange.dds", &e.Leaf, "Leaf"},
        {&e.LeafStrips[4], fx2 + "leaf_red.dds", &e.Leaf, "Leaf"},
        {&e.LeafStrips[5], fx2 + "leaf_white.dds", &e.Leaf, "Leaf"},
        {&e.LeafStrips[6], fx2 + "leaf_white2.dds", &e.Leaf, "Leaf"},
        {&e.LeafStrips[7], fx2 + "leaf_yellow.dds", &e.Leaf, "Leaf"},
        {&e.LeafStrips[8], fx2 + "leaf_yellowred.dds", &e.Leaf, "Leaf"},
        {&e.SmallStarStrip, fx + "SmallStar.dds", &e.SmallStar, "SmallStar"},
        {&e.TeleportWave1Strip, fx2 + "teleport_wave1.dds", &e.TeleportWave1, "TeleportWave1"},
        {&e.ExitWaveStrip, fx2 + "Exit_wave.dds", &e.ExitWave, "ExitWave"},
        {&e.LifeWaveStrip, fx2 + "Life_wave.dds", &e.LifeWave, "LifeWave"},
        {&e.DustStrip, fx2 + "Dust.dds", &e.Dust, "Dust"},
        {&e.BombFieldStrip, "data\\game\\items\\bomb_field.dds", &e.BombField, "BombField"},
        {&e.BombField2Strip, "data\\game\\items\\bomb_field2.dds", &e.BombField2, "BombField2"},
        {&e.SplinterIceStrips[0], fx2 + "splinter_ice1.dds", &e.SplinterIce, "SplinterIce"},
        {&e.SplinterIceStrips[1], fx2 + "splinter_ice2.dds", &e.SplinterIce, "SplinterIce"},
        {&e.SplinterIceStrips[2], fx2 + "splinter_ice3.dds", &e.SplinterIce, "SplinterIce"},
        {&e.SplinterIceStrips[3], fx2 + "splinter_ice4.dds", &e.SplinterIce, "SplinterIce"},
        {&e.HeroWaveStrip, fx2 + "Hero_Wave.dds", &e.HeroWave, "HeroWave"},
        // the gem-star pictures again, as separate strips for the monster stars
        {&e.MonsterStarStrip, fx2 + "Gemstar.dds", &e.MonsterStar, "MonsterStar"},
        {&e.MonsterStarFieldStrip, fx2 + "Gemstar_field.dds", &e.MonsterStarField, "MonsterStarField"},
        {&e.ItemLightfieldStrip, fx2 + "Item_Lightfield.dds", &e.ItemLightfield, "ItemLightfield"},
    };
    // Rows run in table order. The nine leaf rows and the four ice splinters name the same family
    // every time, so its keys are simply read again into the same record; the 30 rows with an
    // animation thus fill 19 families.
    for (const auto& fxEntry : effects) {
        load.Strip(*fxEntry.strip, fxEntry.path);
        if (fxEntry.anim) load.Anim(*fxEntry.anim, fxEntry.prefix);
    }
}

// Leaves a terminated text in the buffer before the reader is called. `out` must have room for
// kHintUnits units, as all of them are zeroed.
void LoadHint(char16_t* out, const char* key, std::u16string_view fallback) {
    // The default goes in first: the reader leaves the buffer alone when the section is missing.
    std::fill(out, out + kHintUnits, u'\0');
    // At most 99 of the 100 units are copied, so the last one stays zero as the terminator. The
    // view does not include a terminator of its own: for "EXIT" four units are copied and the
    // zeros from the fill end the text.
    std::copy(fallback.begin(), fallback.begin() + std::min<size_t>(fallback.size(), kHintUnits - 1), out);
    GetUnicodeProfileString("Hints", key, fallback, out, kHintUnits, "data\\config\\gamestring.uini");
}

}  // namespace

// Returns 0 or the loader's failure code. It may run again without a release: the groups do not
// list a record twice, and a replaced font page is released below.
int GameResources::LoadHeroResources() {
    DescriptorLoader load(sprite, common, "Common art");
    LoadHero(load);
    LoadItems(load);
    LoadEffects(load);
    // On failure the font and hints are not touched. Strips loaded so far stay listed in the
    // common group, so ReleaseTextures still frees them.
    if (load.Failed()) return load.Result();

    // The font is a nicety of the messages: play goes on without it.
    // A page loaded before (a second load without a release) goes once the new one is in.
    platform::gfx::Texture* oldPage = MessageFont.page.texture;
    if (platform::Failed(MessageFont.Load("Data\\Game\\Interface\\MessageFont.dds", "Data\\Game\\Interface\\Message.ufpt"))) {
        Log::Write(AppLog, "The message font could not be loaded\n");
    } else {
        // The old pointer had to be saved before Load, which may overwrite the field. Comparing
        // the two keeps a page that is still in use from being released.
        if (oldPage && oldPage != MessageFont.page.texture) oldPage->Release();
        // The group stores the address of the record, not of the texture, so at release it frees
        // whichever page the font holds then.
        common.Add(&MessageFont.page);
    }

    static const char* const exits[kExitHints] = {"Exit1", "Exit2", "Exit3", "Exit4", "Exit5"};
    // Each of the five texts has its own key but they share one fallback, so a missing section
    // gives "EXIT" for all of them.
    for (int i = 0; i < kExitHints; ++i) LoadHint(ExitHints[i], exits[i], u"EXIT");
    LoadHint(KeyHint, "Key", u"Key");
    return 0;
}
