// The demo level packs: levels drawn as text under levels/, compiled into ".qmp" packs of both
// sets, each with its picture, after checking that every level can be finished.
#include "gen.h"
#include "art/image.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kColumns = 40;
constexpr int kRows = 30;

struct PackSource {
    const char* file;  // the pack's file under packs/
    const char* text;
};

const PackSource kPacks[] = {
    {"packs/kids/1_sunny_steps.qmp",
#include "levels/kids_1_sunny_steps.txt"
    },
    {"packs/kids/2_crystal_caves.qmp",
#include "levels/kids_2_crystal_caves.txt"
    },
    {"packs/standard/1_old_mine.qmp",
#include "levels/standard_1_old_mine.txt"
    },
    {"packs/standard/2_frozen_halls.qmp",
#include "levels/standard_2_frozen_halls.txt"
    },
};

const std::map<char, uint16_t> kTileCodes{
    {'.', 0},   {'#', 1},   {'%', 2},   {'=', 3},   {'~', 4},   {':', 5},   {'H', 6},   {'^', 7},
    {'-', 8},   {'E', 9},   {'D', 10},  {'P', 11},  {'u', 12},  {'v', 13},  {'w', 14},  {'U', 27},
    {'V', 28},  {'W', 29},  {'G', 142}, {'g', 143}, {'O', 144}, {'o', 145}, {'M', 146}, {'N', 147}, {'R', 156}, {'S', 157},
    {'k', 268}, {'t', 269}, {'b', 271}, {'f', 272}, {'*', 483}};

struct Level {
    uint16_t world = 0;
    std::map<char, uint16_t> legend;  // this level's own characters, read before its layers
    std::array<std::array<uint16_t, kColumns>, kRows> tiles{};
    std::array<std::array<uint16_t, kColumns>, kRows> gems{};
};

[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    std::fprintf(stderr, "df2gen: %s: %s\n", where.c_str(), what.c_str());
    std::exit(1);
}

// The codes play knows; a level's own legend may name only these.
bool KnownTileCode(int code) {
    return (code >= 0 && code <= 11) || (code >= 12 && code <= 41) || (code >= 142 && code <= 165) || code == 268 ||
           code == 269 || code == 271 || code == 272 || code == 483;
}

void ReadLayer(std::istringstream& in, const std::string& where, bool gems, const std::map<char, uint16_t>& legend,
               std::array<std::array<uint16_t, kColumns>, kRows>& layer) {
    for (int row = 0; row < kRows; ++row) {
        std::string line;
        if (!std::getline(in, line) || line.size() != size_t(kColumns))
            Fail(where, "row " + std::to_string(row) + " must have 40 characters");
        for (int column = 0; column < kColumns; ++column) {
            const char ch = line[column];
            if (gems) {
                if (ch == '.') continue;
                if (ch < '1' || ch > '6') Fail(where, std::string("unknown gem '") + ch + "'");
                layer[row][column] = uint16_t(373 + (ch - '1'));
            } else {
                auto own = legend.find(ch);
                if (own != legend.end()) {
                    layer[row][column] = own->second;
                    continue;
                }
                auto code = kTileCodes.find(ch);
                if (code == kTileCodes.end()) Fail(where, std::string("unknown tile '") + ch + "'");
                layer[row][column] = code->second;
            }
        }
    }
}

std::vector<Level> ParsePack(const PackSource& pack) {
    std::vector<Level> levels;
    std::istringstream in(pack.text);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        const std::string where = std::string(pack.file) + " level " + std::to_string(levels.size() + 1);
        if (line.rfind("level ", 0) == 0) {
            levels.emplace_back();
        } else if (line.rfind("world ", 0) == 0 && !levels.empty()) {
            const int world = std::atoi(line.c_str() + 6);
            if (world < 0 || world > 2) Fail(where, "the world must be 0, 1 or 2");
            levels.back().world = uint16_t(world);
        } else if (line.rfind("legend ", 0) == 0 && !levels.empty()) {
            // "legend <character> <code>": a character of this level for a code without one of its own
            if (line.size() < 10 || line[8] != ' ') Fail(where, "a legend line is \"legend <character> <code>\"");
            const int code = std::atoi(line.c_str() + 9);
            if (!KnownTileCode(code)) Fail(where, "the legend names a code play does not know");
            levels.back().legend[line[7]] = uint16_t(code);
        } else if (line == "tiles" && !levels.empty()) {
            ReadLayer(in, where, false, levels.back().legend, levels.back().tiles);
        } else if (line == "gems" && !levels.empty()) {
            ReadLayer(in, where, true, levels.back().legend, levels.back().gems);
        } else {
            Fail(where, "unexpected line \"" + line + "\"");
        }
    }
    return levels;
}

// Where the hero can get to from a cell by running, climbing, hanging, falling, riding teleport
// pads and digging. With `grown` the hidden escape ladders count as ladders.
//
// Digging is modelled as the hero does it: held (standing, on a ladder or hanging), he opens the
// brick below a side cell that is neither solid nor a bar, walks over and drops into the hole.
// Inside it the brick counts as open; he leaves it sideways or downwards before it refills (it
// stays open for hundreds of time units). Nothing else opens a cell, so every path found is one he
// can take while no monster stands in his way.
std::set<std::pair<int, int>> Reachable(const Level& level, std::pair<int, int> start, bool grown) {
    auto tile = [&](int c, int r) -> int {
        if (c < 0 || c >= kColumns || r < 0 || r >= kRows) return 1;
        const int t = level.tiles[r][c];
        if (t == 7) return grown ? 6 : 0;
        return t;
    };
    auto solid = [](int t) { return t >= 1 && t <= 4; };
    auto brick = [](int t) { return t == 1 || t == 2; };
    std::set<std::pair<int, int>> seen{start};
    std::vector<std::pair<int, int>> open{start};
    while (!open.empty()) {
        auto [c, r] = open.back();
        open.pop_back();
        const int t = tile(c, r);
        std::vector<std::pair<int, int>> next;
        bool carried = false;
        if (t >= 12 && t <= 26) {
            // An entrance always carries him to its exit pad when there is one.
            for (int rr = 0; rr < kRows; ++rr)
                for (int cc = 0; cc < kColumns; ++cc)
                    if (tile(cc, rr) == t + 15) {
                        next.push_back({cc, rr});
                        carried = true;
                    }
        }
        const int below = tile(c, r + 1);
        const bool held = t == 6 || t == 8 || t == 9 || solid(below) || below == 6;
        if (carried) {
        } else if (!held) {
            next.push_back({c, r + 1});
        } else {
            for (int dc : {-1, 1}) {
                const int side = tile(c + dc, r);
                if (!solid(side)) next.push_back({c + dc, r});
                if (!solid(side) && side != 8 && brick(tile(c + dc, r + 1))) next.push_back({c + dc, r + 1});
            }
            if (t == 6 && !solid(tile(c, r - 1))) next.push_back({c, r - 1});
            if (below == 6) next.push_back({c, r + 1});
            if ((t == 6 || t == 8) && !solid(below)) next.push_back({c, r + 1});
        }
        for (auto cell : next) {
            if (cell.first < 0 || cell.first >= kColumns || cell.second < 0 || cell.second >= kRows) continue;
            if (seen.insert(cell).second) open.push_back(cell);
        }
    }
    return seen;
}

void CheckFinishable(const Level& level, const std::string& where) {
    std::vector<std::pair<int, int>> starts, gems, exits, keys;
    bool keyExit = false;
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            const uint16_t t = level.tiles[r][c];
            if (t == 11) starts.push_back({c, r});
            if (t == 9 || t == 10) exits.push_back({c, r});
            keyExit = keyExit || t == 10;
            if (t == 268) keys.push_back({c, r});
            if (level.gems[r][c] != 0) gems.push_back({c, r});
        }
    }
    if (starts.size() != 1) Fail(where, "a level needs exactly one hero start");
    if (gems.empty() || exits.empty()) Fail(where, "a level needs gems and an exit");
    if (keyExit != !keys.empty()) Fail(where, "a key exit needs a key and a key needs a key exit");
    if (gems.size() > 16) Fail(where, "a demo level holds 16 gems at most");
    // The gems need not be takeable in any order, only in one: a teleport pad may lead one way.
    // reach[i][j]: gem j from gem i; the start is entry n.
    const size_t n = gems.size();
    std::vector<std::vector<bool>> reach(n + 1, std::vector<bool>(n, false));
    for (size_t i = 0; i <= n; ++i) {
        const auto walk = Reachable(level, i < n ? gems[i] : starts[0], false);
        for (size_t j = 0; j < n; ++j) reach[i][j] = walk.count(gems[j]) > 0;
    }
    // Once the last gem is gone the ladders have grown and the key shows; the key exits open only
    // when the hero has fetched it.
    std::vector<bool> leaves(n, false);
    for (size_t i = 0; i < n; ++i) {
        const auto grown = Reachable(level, gems[i], true);
        bool anyExit = false;
        for (auto exit : exits) anyExit = anyExit || (level.tiles[exit.second][exit.first] == 9 && grown.count(exit));
        for (auto key : keys) {
            if (!grown.count(key)) continue;
            const auto fromKey = Reachable(level, key, true);
            for (auto exit : exits) anyExit = anyExit || fromKey.count(exit) > 0;
        }
        leaves[i] = anyExit;
    }
    // taken[mask][i]: the gems of mask can be taken in some order ending at gem i.
    std::vector<std::vector<bool>> taken(size_t(1) << n, std::vector<bool>(n, false));
    for (size_t i = 0; i < n; ++i) taken[size_t(1) << i][i] = reach[n][i];
    for (size_t mask = 1; mask < taken.size(); ++mask)
        for (size_t i = 0; i < n; ++i) {
            if (!taken[mask][i]) continue;
            for (size_t j = 0; j < n; ++j)
                if (!(mask & (size_t(1) << j)) && reach[i][j]) taken[mask | (size_t(1) << j)][j] = true;
        }
    bool allGems = false, finished = false;
    for (size_t i = 0; i < n; ++i) {
        allGems = allGems || taken.back()[i];
        finished = finished || (taken.back()[i] && leaves[i]);
    }
    if (!allGems) Fail(where, "a gem cannot be reached");
    if (!finished) Fail(where, "the exit cannot be reached");
}

void PutU16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
}

std::vector<uint8_t> PackBytes(const std::vector<Level>& levels) {
    std::vector<uint8_t> out = {'M', 'Q', 0, 0};
    PutU32(out, 0);
    PutU32(out, uint32_t(levels.size()));
    for (const Level& level : levels) {
        PutU16(out, level.world);
        for (int i = 0; i < 9; ++i) PutU16(out, 0);
        for (const auto& row : level.tiles)
            for (uint16_t code : row) PutU16(out, code);
        for (const auto& row : level.gems)
            for (uint16_t code : row) PutU16(out, code);
    }
    return out;
}

// A pack picture: an uncompressed 32-bit DDS showing a small map of the pack's first level.
std::vector<uint8_t> PackPicture(const std::vector<Level>& levels, bool easy) {
    constexpr uint32_t kWidth = 256, kHeight = 128, kCell = 4;
    std::vector<uint32_t> pixels(kWidth * kHeight, easy ? 0xFF2E6B3Au : 0xFF3A3F6Bu);
    for (uint32_t x = 0; x < kWidth; ++x) pixels[x] = pixels[(kHeight - 1) * kWidth + x] = 0xFFE0D090u;
    for (uint32_t y = 0; y < kHeight; ++y) pixels[y * kWidth] = pixels[y * kWidth + kWidth - 1] = 0xFFE0D090u;
    const Level& level = levels.front();
    const uint32_t left = (kWidth - kColumns * kCell) / 2, top = (kHeight - kRows * kCell) / 2;
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            const uint16_t t = level.tiles[r][c];
            uint32_t colour = 0;
            if (level.gems[r][c]) colour = 0xFF40E0FFu;
            else if (t == 1 || t == 2) colour = 0xFFB05A30u;
            else if (t == 3) colour = 0xFF909090u;
            else if (t == 4) colour = 0xFFB0E8FFu;
            else if (t == 6) colour = 0xFFE0C040u;
            else if (t == 8) colour = 0xFFC0C0C0u;
            else if (t == 9) colour = 0xFF40FF40u;
            else if (t == 11) colour = 0xFFFFFFFFu;
            else if (t >= 146 && t <= 155) colour = 0xFFFF4040u;
            if (!colour) continue;
            for (uint32_t y = 0; y < kCell; ++y)
                for (uint32_t x = 0; x < kCell; ++x)
                    pixels[(top + r * kCell + y) * kWidth + left + c * kCell + x] = colour;
        }
    }
    return art::EncodeDds({int(kWidth), int(kHeight), std::move(pixels)});
}

void WriteLevels(const gen::Output& out) {
    for (const PackSource& pack : kPacks) {
        const std::vector<Level> levels = ParsePack(pack);
        if (levels.size() < 3) Fail(pack.file, "a demo pack needs three levels or more");
        for (size_t i = 0; i < levels.size(); ++i)
            CheckFinishable(levels[i], std::string(pack.file) + " level " + std::to_string(i + 1));
        out.Write(pack.file, PackBytes(levels));
        std::string picture = pack.file;
        picture.replace(picture.size() - 3, 3, "dds");
        out.Write(picture, PackPicture(levels, std::string(pack.file).find("/kids/") != std::string::npos));
    }
}

gen::Step step("40-levels", &WriteLevels);

}  // namespace
