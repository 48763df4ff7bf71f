// Checks the generated demo game directory against what play and the level preview load: every
// file present, every descriptor key and animation family readable, every family consistent with
// its picture, and the generator deterministic.
#include "platform/os/ini.h"
#include "platform/os/path.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

// Three tables say what the game directory must hold: animation families with their strips, whole
// textures with their sizes, and descriptor keys. The tests walk these tables and compare them
// with the pictures and ini values on disk. Missing data comes back as nullopt or -1, so most
// checks report an entry and move on to the next. The tables use relative paths, which is why the
// fixture first makes the game directory the working directory. The generation test stands apart:
// it runs the generator into two temporary folders and compares the results.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using testsupport::GameDir;

struct ImageSize {
    int width = 0, height = 0;
};

// Our pictures: 32-bit pixels, top row first, each stored B, G, R, A.
struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> bgra;
    // There is no bounds check, so x and y must lie inside the picture. Rows have no padding: in a
    // picture 40 wide, pixel (2, 1) has its alpha at (40 + 2) * 4 + 3 = byte 171.
    uint8_t Alpha(int x, int y) const { return bgra[(static_cast<size_t>(y) * width + x) * 4 + 3]; }
};

// Builds a little-endian number from the lowest byte up, whatever the byte order of the host: the
// bytes 80 02 (hex) give 0x0280 = 640. The caller must have checked that at + bytes lies within
// the buffer.
uint32_t Le(const std::vector<uint8_t>& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v |= static_cast<uint32_t>(b[at + i]) << (8 * i);
    return v;
}

// Reads one of our DDS (uncompressed A8R8G8B8) or TGA (32-bit, top-left origin) files; nullopt
// when the file is missing or not in that form.
std::optional<Picture> ReadPicture(const std::string& gamePath) {
    // The tables write paths with backslashes and in mixed letter case, so they have to be
    // resolved to a real file before any file system call.
    fs::path file = platform::ResolvePath(gamePath);
    if (!fs::is_regular_file(file)) return std::nullopt;
    std::vector<uint8_t> b = testsupport::ReadBytes(file);
    Picture p;
    size_t data = 0;
    // 128 bytes are the 4-byte magic and the 124-byte DDS header. The size test comes first, which
    // keeps every header read in this branch inside the buffer.
    if (b.size() >= 128 && b[0] == 'D' && b[1] == 'D' && b[2] == 'S' && b[3] == ' ') {
        // The flags 0x41 are RGB (0x40) plus alpha pixels (0x01). With these four masks a
        // little-endian 32-bit pixel lies in the file as B, G, R, A, the order Picture promises,
        // so no conversion is needed.
        const bool argb = Le(b, 4, 4) == 124 && (Le(b, 80, 4) & 0x41) == 0x41 && Le(b, 88, 4) == 32 &&
                          Le(b, 92, 4) == 0x00FF0000 && Le(b, 96, 4) == 0x0000FF00 && Le(b, 100, 4) == 0x000000FF &&
                          Le(b, 104, 4) == 0xFF000000;
        if (!argb) return std::nullopt;
        // A DDS header stores the height (offset 12) before the width (offset 16).
        p.width = static_cast<int>(Le(b, 16, 4));
        p.height = static_cast<int>(Le(b, 12, 4));
        data = 128;
    } else if (b.size() >= 18 && b[2] == 2 && b[16] == 32 && (b[17] & 0x2F) == 0x28) {
        // This branch takes TGA image type 2, uncompressed true colour. The descriptor value 0x28
        // means 8 alpha bits (0x08) and a top-left origin (0x20), so rows already run from the
        // top.
        p.width = static_cast<int>(Le(b, 12, 2));
        p.height = static_cast<int>(Le(b, 14, 2));
        // The first header byte is the length of an optional id field that sits between the
        // 18-byte header and the pixels.
        data = 18 + b[0];
    } else {
        return std::nullopt;
    }
    const size_t bytes = static_cast<size_t>(p.width) * p.height * 4;
    // A file may be longer than its pixels need, but never shorter. A DDS size too large for int
    // turns negative and is refused here too, before the byte count is used.
    if (p.width <= 0 || p.height <= 0 || b.size() < data + bytes) return std::nullopt;
    p.bgra.assign(b.begin() + static_cast<std::ptrdiff_t>(data), b.begin() + static_cast<std::ptrdiff_t>(data + bytes));
    return p;
}

// Goes through the full reader, so a size is returned only when the pixel data is complete as
// well, not just the header.
std::optional<ImageSize> ReadImageSize(const std::string& gamePath) {
    std::optional<Picture> p = ReadPicture(gamePath);
    if (!p) return std::nullopt;
    return ImageSize{p->width, p->height};
}

// A family and every strip the game draws with it.
struct Family {
    // A key is the prefix plus a suffix: the prefix "Run" with "_NumFrames" is read as
    // Run_NumFrames in the given section.
    std::string file, section, prefix;
    // All strips of a family share one set of keys, so each of them must fit the same frame size
    // and count.
    std::vector<std::string> strips;
};

// Builds the table that the family and alpha tests walk. A new animation needs an entry here to be
// covered by them. Where key prefix and file name agree, one loop variable supplies both; the
// exceptions are written out singly.
std::vector<Family> PlayFamilies() {
    std::vector<Family> f;
    const std::string cfg = "Data\\Config\\";
    const std::string hero = "Data\\Game\\Hero\\";
    for (const char* n : {"Run", "Stand_Ground", "Stand_Ladder", "Stand_HBar", "Fall", "ClimbSide", "ClimbUp", "ClimbDown",
                          "Scramble", "Dig_Ground", "Dig_Ladder", "Dig_HBar", "Exit", "Teleport", "Death", "RIP", "Appear"})
        f.push_back({cfg + "Hero.ini", "HERO", n, {hero + n + ".dds"}});
    // Kept out of the loop above because the file name has an underscore that the key prefix
    // lacks.
    f.push_back({cfg + "Hero.ini", "HERO", "DeathHammer", {hero + "Death_Hammer.dds"}});
    const std::string items = "Data\\Game\\Items\\";
    f.push_back({cfg + "Item.ini", "ITEM", "Key", {items + "Key.dds", items + "Key2.dds", items + "Key3.dds"}});
    for (const char* n : {"FakeHero", "Trap", "Bomb"}) f.push_back({cfg + "Item.ini", "ITEM", n, {items + n + ".dds"}});
    for (const char* n : {"Stand", "Appear", "Disappear"})
        f.push_back({cfg + "FakeHero.ini", "FakeHero", n, {items + "FakeHero_" + n + ".dds"}});
    for (const char* n : {"Stand", "Appear", "Catch"}) f.push_back({cfg + "Trap.ini", "Trap", n, {items + "Trap_" + n + ".dds"}});
    for (const char* n : {"Stand", "Appear"}) f.push_back({cfg + "Bomb.ini", "Bomb", n, {items + "Bomb_" + n + ".dds"}});
    const std::string fx = "data\\game\\effects\\";
    const std::string ce = cfg + "CommonEffects.ini";
    f.push_back({ce, "CommonEffects", "EdgeFoam", {fx + "edgefoam_black.dds", fx + "edgefoam_white.dds"}});
    f.push_back({ce, "CommonEffects", "Foam", {fx + "foam_black.dds", fx + "foam_white.dds"}});
    f.push_back({ce, "CommonEffects", "GemStar", {fx + "gemstar.dds", fx + "gemstar_field.dds"}});
    f.push_back({ce, "CommonEffects", "GemStarField", {fx + "gemstar_field.dds"}});
    // These are the GemStar strips again under another letter case, so the entry also relies on
    // path lookup ignoring case.
    f.push_back({ce, "CommonEffects", "MonsterStar", {fx + "Gemstar.dds", fx + "Gemstar_field.dds"}});
    f.push_back({ce, "CommonEffects", "MonsterStarField", {fx + "Gemstar_field.dds"}});
    f.push_back({ce, "CommonEffects", "Vortex", {fx + "vortex.dds"}});
    f.push_back({ce, "CommonEffects", "BigLeaf", {fx + "leaf_big.dds"}});
    Family leaf{ce, "CommonEffects", "Leaf", {}};
    for (const char* c : {"blue", "bluered", "green", "orange", "red", "white", "white2", "yellow", "yellowred"})
        leaf.strips.push_back(fx + "leaf_" + c + ".dds");
    f.push_back(leaf);
    f.push_back({ce, "CommonEffects", "SmallStar", {fx + "SmallStar.dds"}});
    f.push_back({ce, "CommonEffects", "TeleportWave1", {fx + "teleport_wave1.dds"}});
    f.push_back({ce, "CommonEffects", "ExitWave", {fx + "Exit_wave.dds"}});
    f.push_back({ce, "CommonEffects", "LifeWave", {fx + "Life_wave.dds"}});
    f.push_back({ce, "CommonEffects", "Dust", {fx + "Dust.dds"}});
    f.push_back({ce, "CommonEffects", "BombField", {"data\\game\\items\\bomb_field.dds"}});
    f.push_back({ce, "CommonEffects", "BombField2", {"data\\game\\items\\bomb_field2.dds"}});
    Family splinter{ce, "CommonEffects", "SplinterIce", {}};
    for (int k = 1; k <= 4; ++k) splinter.strips.push_back(fx + "splinter_ice" + std::to_string(k) + ".dds");
    f.push_back(splinter);
    f.push_back({ce, "CommonEffects", "HeroWave", {fx + "Hero_Wave.dds"}});
    f.push_back({ce, "CommonEffects", "ItemLightfield", {fx + "Item_Lightfield.dds"}});

    // Gives one strip for each of the worlds 1 to 3, so the single family in the ini file has to
    // fit the art of all three.
    auto worlds = [](const std::string& inWorld) {
        std::vector<std::string> v;
        for (const char* w : {"1", "2", "3"}) v.push_back("Data\\Game\\Worlds\\" + std::string(w) + "\\" + inWorld);
        return v;
    };
    f.push_back({cfg + "Exit.ini", "EXIT", "Appear", worlds("Blocks\\Exit_Appear.dds")});
    f.push_back({cfg + "Exit.ini", "EXIT", "Stand", worlds("Blocks\\Exit_Stand.dds")});
    f.push_back({cfg + "Exit.ini", "EXIT", "Closed", worlds("Blocks\\Exit_Closed.dds")});
    // The key prefix is Open, but the strip is named for the change from closed to open.
    f.push_back({cfg + "Exit.ini", "EXIT", "Open", worlds("Blocks\\Exit_Closed_Open.dds")});
    f.push_back({cfg + "Exit.ini", "EXIT", "Glow", {"Data\\Game\\Effects\\Exit_Glow.dds"}});
    f.push_back({cfg + "Pointer.ini", "Pointer", "Stand", worlds("Objects\\Pointer.dds")});
    f.push_back({cfg + "Pointer.ini", "Pointer", "Death", worlds("Objects\\Pointer_Death.dds")});
    for (const char* side : {"in", "out"}) {
        // The side appears as it is in the file names, while the ini sections have their own
        // spelling, TPortIn and TPortOut.
        std::string section = std::string(side) == "in" ? "TPortIn" : "TPortOut";
        f.push_back({cfg + "Teleport.ini", section, "Stand", worlds(std::string("Objects\\Teleport_") + side + "_stand.dds")});
        f.push_back({cfg + "Teleport.ini", section, "Work", worlds(std::string("Objects\\Teleport_") + side + "_work.dds")});
    }
    f.push_back({cfg + "Bonus.ini", "BONUS", "Life", {"Data\\Game\\Bonuses\\Life.dds"}});
    for (int n = 1; n <= 9; ++n)
        f.push_back({cfg + "Bonus.ini", "BONUS", "Score" + std::to_string(n), {"Data\\Game\\Bonuses\\Score" + std::to_string(n) + ".dds"}});
    // In the key the gem number comes first and the world second: Gem2_3 is read with
    // Worlds\3\Gems\Gem2.dds.
    for (int w = 1; w <= 3; ++w)
        for (int k = 1; k <= 6; ++k)
            f.push_back({cfg + "Gems.ini", "GEMS", "Gem" + std::to_string(k) + "_" + std::to_string(w),
                         {"Data\\Game\\Worlds\\" + std::to_string(w) + "\\Gems\\Gem" + std::to_string(k) + ".dds"}});
    // File, section and folder are listed separately because their spelling differs, as in
    // Monster_Cyclop.ini, CYCLOP and Cyclop.
    const struct {
        const char* file;
        const char* section;
        const char* folder;
    } climbers[] = {{"Monster_Mummy.ini", "Mummy", "Mummy"}, {"Monster_Cyclop.ini", "CYCLOP", "Cyclop"}, {"Monster_Troll.ini", "TROLL", "Troll"}};
    for (const auto& m : climbers)
        for (const char* n : {"Appear", "Appear2", "Run", "Stand_Ground", "Stand_Ladder", "Stand_HBar", "Fall", "ClimbSide",
                              "ClimbUp", "ClimbDown", "Scramble", "Jump", "Teleport", "Death", "Trapped"})
            f.push_back({cfg + m.file, m.section, n, {"Data\\Game\\Monsters\\" + std::string(m.folder) + "\\" + n + ".dds"}});
    for (const auto& s : {std::pair{"Monster_Stoneman.ini", "STONEMAN"}, std::pair{"Monster_Stoneman2.ini", "Stoneman2"}}) {
        // Cuts the 8 characters of "Monster_" from the front and the 4 of ".ini" from the end.
        // "Monster_Stoneman2.ini" has 21 characters, so 21 - 12 = 9 are kept from position 8:
        // "Stoneman2".
        std::string folder = std::string(s.first).substr(8, std::string(s.first).size() - 12);
        for (const char* n : {"Run", "Turn", "Death"})
            f.push_back({cfg + s.first, s.second, n, {"Data\\Game\\Monsters\\" + folder + "\\" + n + ".dds"}});
    }
    f.push_back({cfg + "Level.ini", "LEVEL", "Ice", {"Data\\Game\\Worlds\\Common\\Ice1.dds", "Data\\Game\\Worlds\\Common\\Ice2.dds"}});
    // One Cloud family covers six strips, three each from worlds 1 and 2; world 3 has none in this
    // list.
    Family cloud{cfg + "Level.ini", "LEVEL", "Cloud", {}};
    for (const char* w : {"1", "2"})
        for (int k = 1; k <= 3; ++k)
            cloud.strips.push_back("Data\\Game\\Worlds\\" + std::string(w) + "\\BackGround\\Cloud" + std::to_string(k) + ".dds");
    f.push_back(cloud);
    return f;
}

// Whole pictures, with the size the loaders need where it is fixed (0 = any size).
struct Texture {
    std::string path;
    int width = 0, height = 0;
};

// Lists pictures that are checked for presence and size only, with no ini keys involved. A fixed
// size must match exactly; a picture listed with 0, 0 still has to be readable.
std::vector<Texture> PlayTextures() {
    std::vector<Texture> t;
    for (const char* w : {"1", "2", "3"}) {
        const std::string dir = "Data\\Game\\Worlds\\" + std::string(w) + "\\";
        t.push_back({dir + "BackGround\\BackGround1.dds", 0, 0});
        t.push_back({dir + "BackGround\\BackGround2.dds", 0, 0});
        for (const char* b : {"Block.tga", "Block2.tga", "Concrete.tga"}) t.push_back({dir + "Blocks\\" + b, 640, 40});
        t.push_back({dir + "Blocks\\Ladder.tga", 40, 40});
        t.push_back({dir + "Blocks\\Ladder_Knob.tga", 40, 40});
        t.push_back({dir + "Blocks\\HBar.tga", 40, 40});
        t.push_back({dir + "Blocks\\HBar_Knob.dds", 0, 0});
        const std::string pv = "data\\menu\\previewworlds\\" + std::string(w) + "\\";
        // The preview pictures are a quarter of the play size on each side: 640 x 40 becomes 160 x
        // 10, and 40 x 40 becomes 10 x 10.
        t.push_back({pv + "block1.tga", 160, 10});
        t.push_back({pv + "concrete.tga", 160, 10});
        for (const char* n : {"ice.tga", "ladder.tga", "hbar.tga", "teleport.tga", "key.dds"}) t.push_back({pv + n, 10, 10});
        for (int k = 1; k <= 6; ++k) t.push_back({pv + "gem" + std::to_string(k) + ".tga", 10, 10});
    }
    const std::string ui = "Data\\Game\\Interface\\";
    for (const char* n : {"StatusPanel.dds", "StatusPanel2.dds", "StatusPanel3.dds"}) t.push_back({ui + n, 832, 64});
    for (const char* n : {"NoItems.dds", "Panel_Esc.dds", "Panel_Help.dds", "Panel_LC.dds", "Panel_GO.dds", "Tutorials\\Panel_Tutorial.dds"})
        t.push_back({ui + n, 0, 0});
    for (int k = 1; k <= 6; ++k) t.push_back({ui + "Tutorials\\Tutorial" + std::to_string(k) + ".dds", 0, 0});
    for (const char* n : {"bomb.dds", "fakehero.dds", "trap.dds"}) t.push_back({"data\\menu\\previewworlds\\common\\" + std::string(n), 10, 10});
    return t;
}

// Plain integer and real keys every descriptor must spell out.
std::vector<std::array<std::string, 3>> PlayValues() {
    // Each entry holds file, section and key, in that order; the test unpacks them by position.
    std::vector<std::array<std::string, 3>> v;
    const std::string cfg = "Data\\Config\\";
    for (const char* k : {"DigFrame", "Height", "CollideRect_Width", "CollideRect_Height", "vx_run_ground", "vx_run_ice",
                          "vy_climbup", "vy_climbdown", "vy_maxfall", "vy_fall", "vy_startfall"})
        v.push_back({cfg + "Hero.ini", "HERO", k});
    // These two sections of Hero.ini carry their own fall speeds, apart from those in HERO.
    for (const char* s : {"HERODEATH", "RIP"})
        for (const char* k : {"vy_maxfall", "vy_fall"}) v.push_back({cfg + "Hero.ini", s, k});
    for (const char* k : {"vy_maxfall", "vy_fall"}) v.push_back({cfg + "Monster_Death.ini", "MONSTERDEATH", k});
    for (const char* k : {"Key_Height", "FakeHero_Height", "Trap_Height", "Bomb_Height"}) v.push_back({cfg + "Item.ini", "ITEM", k});
    // The section is written FAKEHERO here and FakeHero in the family table, so the two reach the
    // same section only when lookup ignores letter case.
    for (const char* k : {"Height", "Life"}) v.push_back({cfg + "FakeHero.ini", "FAKEHERO", k});
    for (const char* k : {"Height", "AppearDelay"}) v.push_back({cfg + "Trap.ini", "Trap", k});
    v.push_back({cfg + "Bomb.ini", "Bomb", "ExplodeDelay"});
    for (const auto& [file, section] : {std::pair{"Exit.ini", "EXIT"}, std::pair{"Pointer.ini", "Pointer"},
                                        std::pair{"Teleport.ini", "TPortIn"}, std::pair{"Teleport.ini", "TPortOut"}})
        for (const char* k : {"Height1", "Height2", "Height3"}) v.push_back({cfg + file, section, k});
    for (const char* k : {"Life", "CollideRect_Width", "CollideRect_Height", "Life_Height"}) v.push_back({cfg + "Bonus.ini", "BONUS", k});
    for (int n = 1; n <= 9; ++n) v.push_back({cfg + "Bonus.ini", "BONUS", "Score" + std::to_string(n) + "_Height"});
    for (const char* k : {"CollideRect_Width", "CollideRect_Height"}) v.push_back({cfg + "Gems.ini", "GEMS", k});
    for (const auto& [file, section] : {std::pair{"Monster_Mummy.ini", "Mummy"}, std::pair{"Monster_Cyclop.ini", "CYCLOP"},
                                        std::pair{"Monster_Troll.ini", "TROLL"}})
        for (const char* k : {"Height", "CollideRect_Width", "CollideRect_Height", "vx_run_ground", "vx_run_ice", "vy_climbup",
                              "vy_climbdown", "vy_maxfall", "vy_fall", "vy_startfall", "jump_speed", "jump_frame"})
            v.push_back({cfg + file, section, k});
    for (const auto& [file, section] : {std::pair{"Monster_Stoneman.ini", "STONEMAN"}, std::pair{"Monster_Stoneman2.ini", "Stoneman2"}})
        for (const char* k : {"Height", "CollideRect_Width", "CollideRect_Height", "vx_run_ground", "vx_run_ice"})
            v.push_back({cfg + file, section, k});
    for (const char* k : {"CloudsAlpha1", "CloudsAlpha2", "CloudsAlpha3"}) v.push_back({cfg + "Level.ini", "LEVEL", k});
    for (const char* k : {"posx", "posy"}) v.push_back({cfg + "Tutorial.ini", "TUTORIAL", k});
    return v;
}

// The default "-1" stands for a missing key. A key that really holds -1 looks the same, so no key
// in the tables may use that value.
std::string Value(const std::string& file, const std::string& section, const std::string& key) {
    return platform::GetProfileString(section, key, "-1", file);
}

// Uses the same -1 default as Value. A check with only an upper bound would accept it, so such
// keys also need an entry in one of the tables that test for presence.
int IntValue(const std::string& file, const std::string& section, const std::string& key) {
    return platform::GetProfileInt(section, key, -1, file);
}

class PlayData : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so the directory is changed before the
    // test body runs and put back after it.
    testsupport::ScopedCwd cwd_{GameDir()};
};

// Works in two stages for each family: first all six keys must exist, then their numbers are
// checked against every strip. Expectations that do not abort are used throughout, so one run
// lists all faulty families.
TEST_F(PlayData, EveryAnimationFamilyIsCompleteAndFitsItsStrips) {
    for (const Family& f : PlayFamilies()) {
        SCOPED_TRACE(f.file + " [" + f.section + "] " + f.prefix);
        bool complete = true;
        for (const char* suffix : {"_NumFrames", "_FramesInLine", "_Frame", "_FrameWidth", "_FrameHeight", "_AnimSpeed"}) {
            std::string v = Value(f.file, f.section, f.prefix + suffix);
            EXPECT_NE(v, "-1") << suffix << " is missing or -1";
            complete = complete && v != "-1";
        }
        // Without all six keys the numbers below would be the -1 default and only add misleading
        // failures.
        if (!complete) continue;
        // Despite its name, _NumFrames is used as the index of the last frame: a value of 15 means
        // frames 0 to 15, sixteen in all. That is why the start frame may equal it and why the
        // strips must hold last + 1 frames.
        const int last = IntValue(f.file, f.section, f.prefix + "_NumFrames");
        const int perLine = IntValue(f.file, f.section, f.prefix + "_FramesInLine");
        const int fw = IntValue(f.file, f.section, f.prefix + "_FrameWidth");
        const int fh = IntValue(f.file, f.section, f.prefix + "_FrameHeight");
        // Start frame and speed are read as real numbers, since they may have a fraction that an
        // integer read would lose.
        const double start = std::atof(Value(f.file, f.section, f.prefix + "_Frame").c_str());
        const double speed = std::atof(Value(f.file, f.section, f.prefix + "_AnimSpeed").c_str());
        EXPECT_GE(last, 0);
        EXPECT_GT(fw, 0);
        EXPECT_GT(fh, 0);
        EXPECT_GT(speed, 0) << "an animation that must end needs to move";
        EXPECT_GE(start, 0);
        EXPECT_LE(start, last);
        // The strip checks divide by both sizes, so a zero must not get past this point.
        if (fw <= 0 || fh <= 0) continue;
        for (const std::string& strip : f.strips) {
            SCOPED_TRACE(strip);
            std::optional<ImageSize> size = ReadImageSize(strip);
            EXPECT_TRUE(size) << "missing or unreadable";
            if (!size) continue;
            // A strip is a column of square pages, and its width gives the side of a page.
            const int page = size->width;
            // A power of two has a single bit set, so clearing the lowest set bit leaves 0: 256 &
            // 255 = 0, while 192 & 191 = 128.
            EXPECT_EQ(page & (page - 1), 0) << "strip width " << page << " is not a power of two";
            EXPECT_LE(fw, page);
            EXPECT_LE(fh, page);
            // Integer division drops the unused rest of a line: a 256-pixel page takes 4 frames of
            // 60 pixels and leaves 16 pixels empty.
            EXPECT_EQ(perLine, page / fw) << "frames per line must fill the page's width exactly";
            // Rounds up, so a last page of less than full height counts as a page: a height of 300
            // with 256-pixel pages gives 555 / 256 = 2.
            const int pages = (size->height + page - 1) / page;
            const int perPage = (page / fw) * (page / fh);
            // Frames do not run across page borders, so capacity is counted page by page. Frames
            // of 60 x 60 on 256-pixel pages give 4 * 4 = 16 a page; two pages hold 32, enough for
            // a last index of 31.
            EXPECT_GE(pages * perPage, last + 1) << pages << " pages of " << perPage << " frames";
        }
    }
}

TEST_F(PlayData, SpritesAreCutOutWithAlpha) {
    // Every strip's frames stand on transparency; an opaque corner would draw a box round a sprite.
    for (const Family& f : PlayFamilies())
        for (const std::string& strip : f.strips) {
            std::optional<Picture> p = ReadPicture(strip);
            if (!p) continue;  // reported by the family test
            // Rows are stored from the top, so pixel (0, 0) is the top-left corner of frame 0. It
            // is the one pixel sampled in each strip.
            EXPECT_EQ(p->Alpha(0, 0), 0) << strip;
        }
}

TEST_F(PlayData, GlowArtOnlyBrightens) {
    // The glow blend multiplies what lies below by colour + alpha: below 1 it would darken.
    const std::string fx = "data\\game\\effects\\";
    for (const std::string& path : {fx + "gemstar_field.dds", fx + "SmallStar.dds", fx + "Exit_wave.dds", fx + "Hero_Wave.dds",
                                    fx + "Item_Lightfield.dds", fx + "Exit_Glow.dds"}) {
        std::optional<Picture> p = ReadPicture(path);
        // This stops the whole test at the first unreadable picture, because the loop below
        // dereferences p.
        ASSERT_TRUE(p) << path;
        int darkening = 0, lit = 0;
        for (size_t i = 0; i < p->bgra.size(); i += 4) {
            const int a = p->bgra[i + 3];
            if (a == 0) continue;  // discarded by the alpha test
            ++lit;
            // Colour and alpha are added as bytes, with 255 standing for 1. A channel of 200 with
            // alpha 60 gives 260 and passes; 100 with alpha 60 gives 160 and counts as darkening.
            // Each channel counts by itself, so one pixel can add up to three.
            for (int c = 0; c < 3; ++c)
                if (p->bgra[i + c] + a < 255) ++darkening;
        }
        // A fully transparent picture has no darkening pixels either, so it would pass the next
        // check without showing any light.
        EXPECT_GT(lit, 0) << path;
        EXPECT_EQ(darkening, 0) << path;
    }
}

TEST_F(PlayData, EveryTextureExistsAtItsSize) {
    for (const Texture& t : PlayTextures()) {
        SCOPED_TRACE(t.path);
        std::optional<ImageSize> size = ReadImageSize(t.path);
        EXPECT_TRUE(size) << "missing or unreadable";
        if (!size) continue;
        // Width and height are judged separately, and 0 leaves that side unchecked.
        if (t.width) {
            EXPECT_EQ(size->width, t.width);
        }
        if (t.height) {
            EXPECT_EQ(size->height, t.height);
        }
    }
}

TEST_F(PlayData, EveryValueKeyIsWritten) {
    // Only presence is tested here, with the key's full address in the message; ranges and
    // relations between values belong to the next test.
    for (const auto& [file, section, key] : PlayValues()) EXPECT_NE(Value(file, section, key), "-1") << file << " [" << section << "] " << key;
}

TEST_F(PlayData, ValuesKeepActorsAndAnimationsWorking) {
    const std::string cfg = "Data\\Config\\";
    // Kept in a variable because the climbing monsters further down are measured against it as
    // well.
    const int heroHeight = IntValue(cfg + "Hero.ini", "HERO", "Height");
    // the teleport start needs the sprite centre within 14 px of the cell's middle
    EXPECT_GE(heroHeight, 7);
    // The range 7 to 33 is 20 plus or minus 13, which keeps the distance from 20 below 14.
    EXPECT_LE(heroHeight, 33);
    // _NumFrames is the last frame's index, so the digging frame must come before the last one. A
    // missing DigFrame would read as -1 and pass, but the key is in the PlayValues table and is
    // caught there.
    EXPECT_LT(IntValue(cfg + "Hero.ini", "HERO", "DigFrame"), IntValue(cfg + "Hero.ini", "HERO", "Dig_Ground_NumFrames"));
    // A last index of 15 or more means at least 16 frames.
    EXPECT_GE(IntValue(cfg + "Hero.ini", "HERO", "Teleport_NumFrames"), 15);
    EXPECT_GT(std::atof(Value(cfg + "Hero.ini", "HERO", "vy_fall").c_str()), 0);
    for (const auto& [file, section] : {std::pair{"Monster_Mummy.ini", "Mummy"}, std::pair{"Monster_Cyclop.ini", "CYCLOP"},
                                        std::pair{"Monster_Troll.ini", "TROLL"}}) {
        SCOPED_TRACE(file);
        // The comparison is strict: a collision height equal to the hero's height fails.
        EXPECT_GT(IntValue(cfg + file, section, "CollideRect_Height"), heroHeight) << "a touching monster must catch the hero";
        EXPECT_GE(IntValue(cfg + file, section, "Teleport_NumFrames"), 15);
        EXPECT_GE(IntValue(cfg + file, section, "Run_NumFrames"), 1);
        // jump_frame is read as a real number and must lie before the last frame of the jump. If
        // the key is missing it passes as -1 here and fails in the value key test.
        EXPECT_LT(std::atof(Value(cfg + file, section, "jump_frame").c_str()), IntValue(cfg + file, section, "Jump_NumFrames"));
    }
    // A last index of at least 1 means the run has two frames or more.
    for (const auto& [file, section] : {std::pair{"Monster_Stoneman.ini", "STONEMAN"}, std::pair{"Monster_Stoneman2.ini", "Stoneman2"}})
        EXPECT_GE(IntValue(cfg + file, section, "Run_NumFrames"), 1) << file;
    for (const char* key : {"Key_Height", "FakeHero_Height", "Trap_Height", "Bomb_Height"}) {
        // A missing key reads as -1 and fails the lower bound, so presence and range are both
        // covered.
        int h = IntValue(cfg + "Item.ini", "ITEM", key);
        EXPECT_GE(h, 1) << key;
        EXPECT_LE(h, 40) << key;
    }
    for (const char* key : {"Height1", "Height2", "Height3"}) {
        // Here 0 is allowed, unlike the item heights above, which start at 1.
        int h = IntValue(cfg + "Teleport.ini", "TPortIn", key);
        EXPECT_GE(h, 0);
        EXPECT_LE(h, 20);
    }
}

// Runs the generator into `dir` directly, without a shell.
int RunGenerator(const fs::path& dir) {
    // The argument array needs writable char pointers, so both strings are named locals that stay
    // alive until the child has been started and waited for.
    std::string exe = (testsupport::BuildDir() / "tools/gen/df2gen").string();
    std::string arg = dir.string();
    char* argv[] = {exe.data(), arg.data(), nullptr};
    pid_t pid;
    // posix_spawn returns an error number directly, and pid is only meaningful when that is 0.
    if (posix_spawn(&pid, exe.c_str(), nullptr, nullptr, argv, environ) != 0) return -1;
    int status = 0;
    // Waiting for the exit matters beyond the status: the caller reads the folder next, and the
    // files must be finished by then.
    waitpid(pid, &status, 0);
    // The exit code is defined only for a normal exit. A child ended by a signal gives -1, the
    // same as a failed start, so 0 always means success.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Keys are paths relative to root, which lets trees under two different temporary folders be
// compared by name. Folders themselves are not recorded, so an empty one goes unnoticed.
std::map<std::string, std::vector<uint8_t>> ReadTree(const fs::path& root) {
    std::map<std::string, std::vector<uint8_t>> files;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file()) files[fs::relative(e.path(), root).string()] = testsupport::ReadBytes(e.path());
    return files;
}

TEST(PlayDataGeneration, TwoRunsWriteIdenticalFiles) {
    // Both folders are removed when the test returns, including an early return from a failed
    // ASSERT.
    testsupport::TempDir a, b;
    ASSERT_EQ(RunGenerator(a.path()), 0);
    ASSERT_EQ(RunGenerator(b.path()), 0);
    auto first = ReadTree(a.path()), second = ReadTree(b.path());
    // With no files the loop below would have nothing to compare and the test would pass for
    // nothing.
    ASSERT_FALSE(first.empty());
    // Equal counts, together with finding every first-run name in the second run, mean that both
    // runs wrote the same set of names.
    EXPECT_EQ(first.size(), second.size());
    for (const auto& [name, bytes] : first) {
        auto it = second.find(name);
        ASSERT_NE(it, second.end()) << name << " only in the first run";
        // Comparing inside EXPECT_TRUE keeps a failure message to the file name; EXPECT_EQ would
        // print the contents of both byte vectors.
        EXPECT_TRUE(it->second == bytes) << name << " differs between runs";
    }
}

}  // namespace
