// The soak run: building and rebuilding the level as the per-frame driver does, random keys, the
// step's passes with the invariants between them, and the state hash.
#include "soak_run.h"

#include "engine/core/handover.h"
#include "engine/core/timer.h"
#include "game/actors/climbing_monster.h"
#include "game/actors/hero.h"
#include "game/holes/hole.h"
#include "game/objects/bomb.h"
#include "game/objects/fake_hero.h"
#include "game/objects/trap.h"
#include "game/scene/game_scene.h"
#include "game/terrain/level.h"
#include "game/terrain/terrain_globals.h"
#include "game/world/game_globals.h"
#include "game/world/respawn_lists.h"
#include "game/world/tile_grids.h"
#include "platform/input/device_events.h"
#include "platform/os/random.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <sstream>

namespace soak {

namespace {

// The default bindings: left, right, up, down, dig left, dig right, use item; and how often each
// is held down when the keys change.
constexpr uint8_t kKeys[] = {203, 205, 200, 208, 44, 45, 57};
// Matched to kKeys by index. The draws are independent, so opposite keys can be down together:
// left and right in about 12 percent of the changes (0.35 * 0.35).
constexpr double kKeyChance[] = {0.35, 0.35, 0.25, 0.25, 0.12, 0.12, 0.05};

bool IsClimbing(const GameObject& m) { return m.actorType == 1; }
bool IsStone(const GameObject& m) { return m.actorType == 2 || m.actorType == 3; }

// Mixes bytes one at a time, xor first and then multiply, so the same values in another order give
// another hash.
class Hasher {
public:
    void Bytes(const void* data, size_t size) {
        const auto* p = static_cast<const uint8_t*>(data);
        for (size_t i = 0; i < size; ++i) value = (value ^ p[i]) * 1099511628211ull;
    }
    // Hashes the value's own bytes. It suits plain numbers; a pointer or a struct with padding
    // would bring in bytes that differ between equal runs.
    template <typename T>
    void Add(const T& v) {
        Bytes(&v, sizeof v);
    }
    uint64_t value = 1469598103934665603ull;
};

// Plays one RunSpec on the global PlayScene and the global grids, so runs have to follow one
// another. Keys, trouble and step lengths come from random_, the game's own draws from the
// generator NewGame seeds. None of the checks draws a number, so a checked and an unchecked run of
// one spec make the same choices and their hashes can be compared.
class Runner {
public:
    using Motion = std::vector<std::pair<std::string, double>>;

    // The spec is kept by reference and has to outlive the runner.
    Runner(const RunSpec& spec, bool checked) : spec_(spec), checked_(checked), random_(spec.seed) {}

    // Input and trouble come first, then the step, the checks, the hash and last the hand-overs.
    // The loop ends after the first failing step, which is still hashed and counted.
    RunResult Run() {
        RunResult result;
        NewGame();
        for (int step = 0; step < spec_.steps && failure_.empty(); ++step) {
            step_ = step;
            ChangeKeys();
            MakeTrouble();
            const double dt = NextStepLength();
            // Taken after MakeTrouble, so what was dug there isn't blamed on the paused step.
            // Other steps skip the snapshot, as it is compared only when dt is 0.
            const Motion still = dt == 0.0 ? MotionOf() : Motion{};
            // The passes read their length from this global, so it has to be set before the step
            // runs.
            StepTime = dt;
            if (checked_) CheckedStep();
            else PlayScene.RunStep();
            if (checked_ && failure_.empty()) CheckAfterStep(dt, still);
            // Hashed before Transitions, so a rebuild shows only in the hash of the following
            // step.
            result.hashes.push_back(StateHash());
            CountEvents(result.events);
            Transitions(result);
            result.stepsRun = step + 1;
        }
        // The key state is global too; keys left down would carry over into the next run.
        for (uint8_t key : kKeys) platform::OnKeyboardKey(key, false);
        result.failure = failure_;
        return result;
    }

private:
    // The build takes object codes out of these grids, so the level's layers are copied in afresh
    // before each build.
    void FillGrids() {
        for (int c = 0; c < kGridColumns; ++c) {
            for (int r = 0; r < kGridRows; ++r) {
                const int i = GridIndex(c, r);
                LevelGrid[i] = StaticTileGrid[i] = MapTileGrid[i] = spec_.level.Tile(c, r);
                GemGrid[i] = spec_.level.Gem(c, r);
            }
        }
    }

    // What the level was built with, for the head counts of this attempt.
    void CountBuild() {
        // The climbing monsters must stay at this number, living and waiting together. The stones
        // and bricks are upper limits for the stone monsters and the holes.
        climbing_ = stones_ = bricks_ = 0;
        for (int c = 0; c < kGridColumns; ++c) {
            for (int r = 0; r < kGridRows; ++r) {
                const int code = spec_.level.Tile(c, r);
                if (code >= tile::MonsterFirst && code <= tile::MonsterLast) ++climbing_;
                if (code >= tile::StonemanFirst && code <= tile::StonemanLast) ++stones_;
                if (code == tile::Brick || code == tile::Brick2) ++bricks_;
            }
        }
        // The score may only rise from here. NewGame sets Score to 0 before this call, while
        // Rebuild keeps the score reached so far.
        lastScore_ = Score;
    }

    void NewGame() {
        // World numbers above 2 are played as world 2.
        WorldIndex = std::min<int>(spec_.level.World(), 2);
        LevelIndex = spec_.levelIndex;
        FillGrids();
        TerrainLevel.Init();
        PlayScene.Init();
        // Both seed the generator from the clock: the level is built again from the run's seed,
        // so the objects' random draws repeat too.
        platform::SRand(spec_.seed);
        LifeBonusCooldown = 2;
        LifeBonusThreshold = 2;
        LevelsSinceLifeBonus = 0;
        // The build before this one has already consumed the object codes, so the grids are filled
        // again ahead of the restart.
        FillGrids();
        TerrainLevel.Start();
        PlayScene.RestartLevel();
        Lives = 5;
        Score = 0;
        GameOver = 0;
        RestartState = 0;
        LevelComplete = 0;
        RestartRequest = 0;
        GamePaused = 0;
        CountBuild();
    }

    // Unlike NewGame this neither reseeds the generator nor touches lives and score, so the new
    // attempt goes on from the current random sequence.
    void Rebuild() {
        FillGrids();
        TerrainLevel.Start();
        PlayScene.RestartLevel();
        CountBuild();
    }

    // The hand-overs the in-game interface and the per-frame driver make.
    void Transitions(RunResult& result) {
        // Tested first because NewGame resets the restart state and the completion flag as well,
        // which leaves nothing for the other branches.
        if (GameOver) {
            ++result.restarts;
            NewGame();
        } else if (RestartState == 1) {
            // The hand-over takes two rounds: state 1 becomes 2 here, one more step is played in
            // state 2, and the level is rebuilt after it.
            RestartState = 2;
        } else if (RestartState == 2 || LevelComplete) {
            // A completed level is played again rather than followed by another; the spec holds
            // just one.
            RestartState = 0;
            LevelComplete = 0;
            ++result.restarts;
            Rebuild();
        }
    }

    void ChangeKeys() {
        // One chance in eight per step, so a set of keys is held for about eight steps on average.
        if (std::uniform_int_distribution<int>(0, 7)(random_) != 0) return;
        for (size_t k = 0; k < std::size(kKeys); ++k)
            platform::OnKeyboardKey(kKeys[k], std::bernoulli_distribution(kKeyChance[k])(random_));
    }

    // Random keys alone rarely trap a monster, so now and then a hole is dug beside one, or a bomb
    // or a trap is put down where one stands: what a player does with the dig keys and the items.
    void MakeTrouble() {
        SceneList& monsters = PlayScene.MonsterList();
        if (monsters.empty()) return;
        // 24 of the 600 values act, which is 4 percent of the steps with a monster present: 20 dig
        // a hole, 2 put down a bomb, 1 a trap and 1 a fake hero.
        const int roll = std::uniform_int_distribution<int>(0, 599)(random_);
        if (roll >= 24) return;
        const GameObject& m = *monsters[std::uniform_int_distribution<size_t>(0, monsters.size() - 1)(random_)];
        const int c = GameObject::ColumnOf(m.posx), r = GameObject::BodyRowOf(m.posy_ground);
        if (roll < 20) {
            // From two columns left to two columns right, in the row below the monster's body; 0
            // digs right under it.
            const int side = std::uniform_int_distribution<int>(-2, 2)(random_);
            PlayScene.DigHole(c + side, r + 1, 1.5, 470, true);
        } else if (roll < 22) {
            // The list takes over the new object, and the scene deletes it along with the others.
            PlayScene.BombList().push_back(new Bomb(c, r));
        } else if (roll < 23) {
            PlayScene.TrapList().push_back(new Trap(c, r));
        } else {
            PlayScene.FakeHeroList().push_back(new FakeHero(c, r));
        }
    }

    // A fixed length from the spec is used as it is. With kRandomSteps, one step in fifty is a
    // pause of 0, which is what brings the motion comparison in CheckAfterStep into play.
    double NextStepLength() {
        if (spec_.stepLength != kRandomSteps) return spec_.stepLength;
        if (std::uniform_int_distribution<int>(0, 49)(random_) == 0) return 0.0;
        // The distribution can return 0 but not 1. Subtracting from 1 turns that round, so a
        // length of 0 comes only from the pause above.
        return 1.0 - std::uniform_real_distribution<double>(0.0, 1.0)(random_);  // (0, 1]
    }

    // Keeps the first failure and ignores later ones, which are often only its consequences. It
    // returns void, so a check can report and leave with a single return statement.
    void Fail(const std::string& what) {
        if (!failure_.empty()) return;
        std::ostringstream out;
        out << spec_.name << ": seed " << spec_.seed << ", step " << step_ << " (StepTime " << StepTime
            << "): " << what;
        failure_ = out.str();
    }

    // The scene's own step, told each pass as it starts: the checks of a pass run when the next
    // one begins.
    void CheckedStep() {
        // The observer captures nothing and finds its runner through this static pointer, so only
        // one checked step can be under way at a time.
        observing = this;
        seen_ = 0;
        GameScene::passObserver = [](const char* pass) { observing->BeforePass(pass); };
        PlayScene.RunStep();
        // The hook is static and would otherwise call through a null pointer on the next scene
        // step, since observing is cleared as well.
        GameScene::passObserver = nullptr;
        observing = nullptr;
        // Passes are recognised by name, and a name that no longer matches would silently skip its
        // check. After an earlier failure the count may also fall short, but Fail then keeps the
        // first message.
        if (seen_ != 4) Fail("the step's passes were not all seen (renamed?)");
        if (failure_.empty()) CheckObjects();
    }

    void BeforePass(const std::string& pass) {
        if (!failure_.empty()) return;
        // Only the monster count is taken here. It tells the next check how many monsters the pass
        // removed, and so how many marks may be left over.
        if (pass == "UpdateMonsters") {
            monstersBefore_ = PlayScene.MonsterList().size();
            ++seen_;
        } else if (pass == "UpdateCorpses") {
            // The corpse pass directly follows the monster pass, so the marks are tested before
            // another pass can touch them.
            CheckAfterMonsterPass(monstersBefore_ - PlayScene.MonsterList().size());
            ++seen_;
        } else if (pass == "UpdateGems") {
            // Runs when the gem pass begins, which is just after the hole pass; the gem check
            // waits for the exit pass in the same way.
            CheckHoles();
            ++seen_;
        } else if (pass == "UpdateExits") {
            CheckGems();
            ++seen_;
        }
    }

    // The exits, the key, the escape ladders, the held item, the sizes of the pickups and the
    // message queue, as the object passes leave them at the end of a step.
    void CheckObjects() {
        if (HeldItem != 0 && HeldItem != tile::TrapItem && HeldItem != tile::BombItem && HeldItem != tile::FakeHeroItem)
            return Fail("held item " + std::to_string(HeldItem));
        for (const GameObject* e : PlayScene.ExitList()) {
            const int i = GridIndex(e->column, e->row);
            // A paused step runs no exit's own update, yet a blast begun the step before can
            // still kill the monster carrying the last gem: the cell follows at the next step.
            if (e->kindCode == tile::Exit && StepTime > 0.0) {
                // With gems left the exit's cell must read empty in all three tile grids; once the
                // count reaches 0 it must read as an exit in all of them.
                const TileCode want = GemsLeft <= 0 ? tile::Exit : tile::Empty;
                if (LevelGrid[i] != want || StaticTileGrid[i] != want || MapTileGrid[i] != want)
                    return Fail("a gem exit's cell does not follow the gems left");
            } else if (e->kindCode == tile::KeyExit) {
                // A key exit shows its own code in the live grid until appearing is set, and the
                // plain exit code from then on.
                if (LevelGrid[i] != (e->appearing ? tile::Exit : tile::KeyExit)) return Fail("a key exit's cell");
            }
        }
        for (int i = 0; i < kGridCells; ++i)
            if (GemsLeft == 0 && LevelGrid[i] == tile::HiddenLadder) return Fail("a hidden ladder left with no gem");
        for (const GameObject* item : PlayScene.ItemList()) {
            // Written as a negated range, so a size that is not a number fails too; a plain test
            // for below 0 or above 1 would let it through.
            if (!(item->fade >= 0.0 && item->fade <= 1.0)) return Fail("an item size of " + std::to_string(item->fade));
            if (item->kindCode != tile::KeyItem || item->finished) continue;
            const int i = GridIndex(item->column, item->row);
            // The key works the other way round from the gem exits' opening only in its code: its
            // cell stays empty while gems are left, then holds the key's code.
            const TileCode want = GemsLeft > 0 ? tile::Empty : tile::KeyItem;
            if (StaticTileGrid[i] != want || MapTileGrid[i] != want) return Fail("the key's cell does not follow the gems");
        }
        for (const GameObject* g : PlayScene.GemList())
            if (!(g->fade >= 0.0 && g->fade <= 1.0)) return Fail("a gem size of " + std::to_string(g->fade));
        // Ladders may swell past full size, up to 1.3, where items and gems have to stay within 1.
        for (const GameObject* l : PlayScene.EscapeLadderList())
            if (!(l->fade >= 0.0 && l->fade <= 1.3)) return Fail("an escape ladder scale of " + std::to_string(l->fade));
        if (PlayScene.MessageLetterList().empty() && !PlayScene.PendingMessageList.empty())
            return Fail("a message waits while none flies");
    }

    // Builds the expected marks from the monster list and compares in both directions: a missing
    // mark fails at once, surplus marks are counted and weighed against the monsters just removed.
    void CheckAfterMonsterPass(size_t removed) {
        // Where the monsters stand, rebuilt afresh: none may be missing, and a mark left over can
        // only belong to a monster that has just left the list.
        IntGrid climbing{}, stone{};
        for (const GameObject* m : PlayScene.MonsterList()) {
            if (IsClimbing(*m)) {
                // A caught monster leaves its cell unmarked. Writes follow list order, so where
                // two monsters share a cell the later one decides.
                WriteCell(climbing, m->column, m->row, m->caught ? 0 : kMonsterMark);
                // While climbing out a monster also holds the cell above and the one beside that
                // on the side it faces: right for direction 1, left for 0.
                if (m->climbingOut) {
                    WriteCell(climbing, m->column, m->row - 1, kMonsterMark);
                    if (m->direction == 1) WriteCell(climbing, m->column + 1, m->row - 1, kMonsterMark);
                    else if (m->direction == 0) WriteCell(climbing, m->column - 1, m->row - 1, kMonsterMark);
                }
            } else if (IsStone(*m)) {
                WriteCell(stone, m->column, m->row, kMonsterMark);
            }
        }
        size_t extra = 0;
        for (int i = 0; i < kGridCells; ++i) {
            if (climbing[i] != 0 && CollideList[i] != climbing[i]) return Fail("a climbing monster's cell is unmarked");
            if (stone[i] != 0 && StoneCollideList[i] != stone[i]) return Fail("a stone monster's cell is unmarked");
            if (CollideList[i] != 0 && climbing[i] == 0) ++extra;
            if (StoneCollideList[i] != 0 && stone[i] == 0) ++extra;
        }
        // A removed monster can leave up to three marks: its own cell, the one above and the one
        // beside that. With nothing removed, one surplus mark is already a failure.
        if (extra > 3 * removed) Fail("collision marks where no monster stands");
        for (const GameObject* m : PlayScene.MonsterList()) {
            if (!IsClimbing(*m)) continue;
            if (m->carrying && m->carriedGem == 0) return Fail("a monster carries a gem of code 0");
            if (m->group < 0 || m->group >= kRespawnGroups) return Fail("a monster of group " + std::to_string(m->group));
        }
    }

    // Checks both ways: each hole must lie on a hole cell of its own, and each hole cell must
    // belong to a hole.
    void CheckHoles() {
        std::set<int> cells;
        for (const Hole& h : HoleList) {
            if (!InGrid(h.column, h.row)) return Fail("a hole outside the grid");
            const int i = GridIndex(h.column, h.row);
            if (!cells.insert(i).second) return Fail("two holes in one cell");
            if (LevelGrid[i] != tile::HoleOpen && LevelGrid[i] != tile::HoleClosing) return Fail("a hole's cell is no hole");
            if (h.savedTile != tile::Brick && h.savedTile != tile::Brick2) return Fail("a hole dug in no brick");
            if (!(h.depth >= 0.0 && h.depth <= 40.0)) return Fail("a hole depth of " + std::to_string(h.depth));
            // The grid holds whole numbers, the depth cut off and not rounded: 12.7 is stored as
            // 12.
            if (HoleDepthGrid[i] != static_cast<int>(h.depth)) return Fail("the depth grid differs from a hole");
            if (h.delay < 0.0) return Fail("a hole with a negative delay");
        }
        for (int i = 0; i < kGridCells; ++i)
            if ((LevelGrid[i] == tile::HoleOpen || LevelGrid[i] == tile::HoleClosing) && !cells.count(i))
                return Fail("a hole cell without its hole");
        // Holes are dug only in brick and share no cell, so there can't be more of them than the
        // level had bricks when it was built.
        if (static_cast<int>(HoleList.size()) > bricks_) Fail("more holes than bricks");
    }

    void CheckGems() {
        int lying = 0;
        std::map<int, int> objects;  // cell -> unfinished gems there
        for (const GameObject* g : PlayScene.GemList()) {
            // A gem that is finished no longer counts as lying, and its grid cell may already be
            // empty.
            if (g->finished) continue;
            ++lying;
            if (!InGrid(g->column, g->row)) return Fail("a gem outside the grid");
            ++objects[GridIndex(g->column, g->row)];
            if (GemGrid[GridIndex(g->column, g->row)] != g->kindCode) return Fail("a gem missing from the gem grid");
        }
        for (int i = 0; i < kGridCells; ++i) {
            const int code = GemGrid[i];
            if (code != 0 && (code < tile::GemFirst || code > tile::GemLast)) return Fail("a gem grid code " + std::to_string(code));
            // Looking up a cell without a gem yields 0, so this catches a code with no gem as well
            // as two gems on one cell.
            if (code != 0 && objects[i] != 1) return Fail("a gem grid cell without exactly one gem");
        }
        int carried = 0;
        for (const GameObject* m : PlayScene.MonsterList())
            if (IsClimbing(*m) && m->carrying && m->carriedGem != 0) ++carried;
        // A gem picked up by a monster isn't gone: with three lying and one carried, GemsLeft must
        // be 4.
        if (GemsLeft != lying + carried) {
            Fail("gems left " + std::to_string(GemsLeft) + ", lying " + std::to_string(lying) + ", carried " +
                 std::to_string(carried));
        }
    }

    // Positions may touch the far edges of the level, but the column and row must still name a
    // real cell.
    static bool Inside(const GameObject& o) {
        return o.posx >= 0.0 && o.posx <= kLevelWidth && o.posy_ground >= 0.0 && o.posy_ground <= kLevelHeight &&
               o.column >= 0 && o.column < kGridColumns && o.row >= 0 && o.row < kGridRows;
    }

    void CheckAfterStep(double dt, const Motion& still) {
        int living = 0, stones = 0, previousId = 0;
        for (const GameObject* m : PlayScene.MonsterList()) {
            if (IsClimbing(*m) && !m->finished) ++living;
            if (IsStone(*m)) ++stones;
            if (!m->finished && !Inside(*m)) return Fail("a monster outside the level at " + std::to_string(m->posx) + "," + std::to_string(m->posy_ground));
            if (!(m->fade >= 0.0 && m->fade <= 1.0)) return Fail("a monster scale of " + std::to_string(m->fade));
            if (IsClimbing(*m) && !(m->holeTimer >= 0.0 && m->holeTimer <= Monster::kHoleTime)) return Fail("a hole timer out of range");
            // Numbers must rise strictly along the list and start above 0, so this also catches
            // the same monster listed twice.
            if (m->ID <= previousId) return Fail("monster numbers out of order");
            previousId = m->ID;
        }
        // Dead climbing monsters wait in two places: in PendingRespawns and as pending counts at
        // the respawn points. In a level of five, three living, one in the list and one at a point
        // add up.
        int waiting = static_cast<int>(PendingRespawns.size());
        for (const auto& points : RespawnLists)
            for (const RespawnPoint& p : points) waiting += p.pending;
        const int total = living + waiting;
        // Without free cells a monster of a group without respawn points has nowhere to come back.
        if (total > climbing_ || (total < climbing_ && !FreeCells.empty()))
            return Fail("climbing monsters " + std::to_string(living) + " + waiting " + std::to_string(waiting) +
                        " of " + std::to_string(climbing_));
        // Stone monsters are held only to an upper limit; fewer than the level began with is no
        // failure.
        if (stones > stones_) return Fail("more stone monsters than the level holds");
        if (PlayScene.CorpseList().size() > 64) return Fail("corpses pile up");
        for (const GameObject* m : PlayScene.MonsterList())
            if (IsClimbing(*m) && m->carrying && m->carriedGem == 0) return Fail("a monster carries a gem of code 0");
        const Hero* h = PlayScene.hero;
        if (h && !h->finished && !Inside(*h)) return Fail("the hero outside the level");
        if (Score < lastScore_) return Fail("the score went down");
        if (Score % 5 != 0) return Fail("a score of " + std::to_string(Score));
        lastScore_ = Score;
        if (Lives < 0 || GemsLeft < 0) return Fail("lives or gems left below 0");
        // All that follows applies to paused steps only.
        if (dt != 0.0) return;
        // What happened in the passes after the monsters' in the step before still acts in a
        // paused step: a blast that began kills, a hole dug under a falling monster takes it in
        // (its timer starts afresh). Nothing moves, and no timer runs down.
        std::map<std::string, double> before(still.begin(), still.end());
        const auto now = MotionOf();
        // An actor taken into a hole starts its stay afresh, climb-out point included.
        std::set<std::string> takenIn;
        for (const auto& [name, value] : now) {
            const auto it = before.find(name);
            // "hole timer" has 10 letters, so a longer name ending in it is an actor's timer, and
            // what comes before it is the actor's prefix.
            const bool timer = name.size() > 10 && name.compare(name.size() - 10, 10, "hole timer") == 0;
            // A timer that went up in a paused step was started afresh, so the actor is noted and
            // all its values are left out below.
            if (timer && it != before.end() && value > it->second) takenIn.insert(name.substr(0, name.size() - 10));
        }
        for (const auto& [name, value] : now) {
            const auto it = before.find(name);
            const bool timer = name.size() > 10 && name.compare(name.size() - 10, 10, "hole timer") == 0;
            // The prefix keeps its trailing space, so "monster 1 " doesn't also match the values
            // of "monster 12 ".
            const bool restarted = std::any_of(takenIn.begin(), takenIn.end(), [&name](const std::string& actor) {
                return name.compare(0, actor.size(), actor) == 0;
            });
            if (restarted) continue;
            // Names found in only one snapshot are passed over, as actors and holes may come and
            // go. A timer fails if it fell, any other value if it changed at all.
            if (it != before.end() && (timer ? value < it->second : it->second != value))
                return Fail("a paused step changed " + name + " from " + std::to_string(it->second) + " to " +
                            std::to_string(value));
        }
    }

    // Adds at most 1 per kind and step, so the totals are numbers of steps in which something was
    // going on, not of separate events: a monster trapped for 30 steps adds 30.
    static void CountEvents(RunEvents& e) {
        bool trapped = false, carrying = false, dying = false;
        for (const GameObject* m : PlayScene.MonsterList()) {
            trapped = trapped || (IsClimbing(*m) && m->trapped);
            carrying = carrying || (IsClimbing(*m) && m->carrying);
            dying = dying || m->finished;
        }
        bool waiting = !PendingRespawns.empty();
        for (const auto& points : RespawnLists)
            for (const RespawnPoint& p : points) waiting = waiting || p.pending > 0;
        e.trapped += trapped;
        e.carrying += carrying;
        e.dying += dying;
        e.waiting += waiting;
        e.holes += !HoleList.empty();
        e.heroDeaths += PlayScene.hero && PlayScene.hero->finished;
        e.corpses += !PlayScene.CorpseList().empty();
    }

    // Positions, timers and depths: what a step of length 0 must leave alone, each with its name.
    static Motion MotionOf() {
        Motion out;
        for (size_t i = 0; i < PlayScene.MonsterList().size(); ++i) {
            const GameObject* m = PlayScene.MonsterList()[i];
            // Named by ID and not by list position, so a monster removed during the step doesn't
            // shift the values of those behind it.
            const std::string who = "monster " + std::to_string(m->ID) + " ";
            for (auto [name, value] : {std::pair<const char*, double>{"x", m->posx}, {"ground y", m->posy_ground},
                                       {"hole timer", m->holeTimer}, {"climb-out x", m->climbOutX},
                                       {"climb-out y", m->climbOutY}})
                out.emplace_back(who + name, value);
        }
        if (const Hero* h = PlayScene.hero) {
            out.emplace_back("hero x", h->posx);
            out.emplace_back("hero ground y", h->posy_ground);
        }
        for (const Hole& hole : HoleList) {
            const std::string at = "hole " + std::to_string(hole.column) + "," + std::to_string(hole.row) + " ";
            out.emplace_back(at + "depth", hole.depth);
            out.emplace_back(at + "open timer", hole.openTimer);
        }
        return out;
    }

    // Fields are added one by one, since whole objects would bring in pointers that differ between
    // equal runs. A new field changes the hashes of all runs, and so does a new order.
    uint64_t StateHash() const {
        Hasher h;
        h.Bytes(LevelGrid.data(), sizeof LevelGrid);
        h.Bytes(GemGrid.data(), sizeof GemGrid);
        h.Bytes(HoleDepthGrid.data(), sizeof HoleDepthGrid);
        h.Bytes(CollideList.data(), sizeof CollideList);
        h.Bytes(StoneCollideList.data(), sizeof StoneCollideList);
        // The sizes cover the lists whose objects aren't hashed themselves, so a missing item or
        // bomb still shows.
        for (const SceneList& list : PlayScene.lists) h.Add(list.size());
        for (const GameObject* m : PlayScene.MonsterList()) {
            h.Add(m->posx);
            h.Add(m->posy_ground);
            h.Add(m->direction);
            h.Add(m->finished);
            h.Add(m->fade);
            h.Add(m->trapped);
            h.Add(m->climbingOut);
            h.Add(m->carriedGem);
            h.Add(m->holeTimer);
        }
        if (const Hero* hero = PlayScene.hero) {
            h.Add(hero->posx);
            h.Add(hero->posy_ground);
            h.Add(hero->finished);
        }
        for (const Hole& hole : HoleList) {
            h.Add(hole.column);
            h.Add(hole.row);
            h.Add(hole.depth);
            h.Add(hole.openTimer);
        }
        for (const RespawnPoint& p : PendingRespawns) {
            h.Add(p.column);
            h.Add(p.row);
            h.Add(p.timer);
        }
        h.Add(Score);
        h.Add(Lives);
        h.Add(GemsLeft);
        h.Add(RestartState);
        return h.value;
    }

    const RunSpec& spec_;
    bool checked_;
    std::mt19937 random_;
    std::string failure_;
    int step_ = 0;
    int climbing_ = 0, stones_ = 0, bricks_ = 0;
    int lastScore_ = 0;
    size_t monstersBefore_ = 0;
    int seen_ = 0;
    static inline Runner* observing = nullptr;
};

// The tile layer is stored row by row. An earlier code in the cell is overwritten.
void SetTile(LevelRecord& level, int column, int row, int code) {
    level.words[kTileLayerWord + static_cast<size_t>(row * kLevelColumns + column)] = static_cast<uint16_t>(code);
}

}  // namespace

// The runner is a temporary that is gone when the call returns, so spec only has to live as long
// as the call.
RunResult Play(const RunSpec& spec, bool checked) { return Runner(spec, checked).Run(); }

// Lays terrain first, scatters objects over it and adds gems last. The levels are not meant to be
// solvable, only to load and run with many mixes of codes.
LevelRecord RandomLevel(std::mt19937& random) {
    LevelRecord level;
    std::uniform_int_distribution<int> percent(0, 99), column(0, kLevelColumns - 1), row(0, kLevelRows - 1);
    level.words[0] = static_cast<uint16_t>(std::uniform_int_distribution<int>(0, 2)(random));
    for (int r = 0; r < kLevelRows; ++r) {
        for (int c = 0; c < kLevelColumns; ++c) {
            // One draw picks the band: 22 percent brick, 5 code 3, 2 code 4, 1 code 5, 8 code 6
            // and 5 code 8, which leaves 57 percent empty.
            const int p = percent(random);
            int code = 0;
            // The bottom row is brick whatever was drawn. A second draw splits the bricks 85 to 15
            // between the two kinds.
            if (r == kLevelRows - 1 || p < 22) code = percent(random) < 85 ? 1 : 2;
            else if (p < 27) code = 3;
            else if (p < 29) code = 4;
            else if (p < 30) code = 5;
            else if (p < 38) code = 6;
            else if (p < 43) code = 8;
            SetTile(level, c, r, code);
        }
    }
    // Objects on random cells: the hero, climbing monsters and their respawn points, stone
    // monsters, items, exits, a hidden ladder, teleport pairs and bonus spots.
    auto place = [&](int code) { SetTile(level, column(random), row(random), code); };
    // Later objects may land on this cell and replace the start; the build then puts the hero into
    // a free cell.
    place(tile::HeroStart);
    const int monsters = std::uniform_int_distribution<int>(0, 8)(random);
    // Each code stands for one of the ten groups. The groups of the respawn points are drawn
    // separately, so a monster's group may have no point at all.
    for (int i = 0; i < monsters; ++i) place(tile::MonsterFirst + std::uniform_int_distribution<int>(0, 9)(random));
    for (int i = 0; i < 3; ++i) place(tile::RespawnFirst + std::uniform_int_distribution<int>(0, 9)(random));
    for (int i = 0; i < 3; ++i) place(tile::StonemanFirst + std::uniform_int_distribution<int>(0, 3)(random));
    // Each entry is placed with a chance of 70 percent, so a teleport may lack its partner and a
    // level may have no exit. Repeated codes can give several of a kind.
    for (int code : {268, 269, 271, 272, 271, 269, 9, 10, 7, 483, 483, 12, 27, 13, 28, 13})
        if (percent(random) < 70) place(code);
    for (int i = 0; i < 12; ++i) {
        const int c = column(random), r = row(random);
        // Gems go only on cells still empty at this point, so none is buried in brick or shares a
        // cell with an object. Misses aren't drawn again, so a level may hold fewer than 12.
        if (level.Tile(c, r) == 0)
            level.words[kGemLayerWord + static_cast<size_t>(r * kLevelColumns + c)] =
                static_cast<uint16_t>(tile::GemFirst + std::uniform_int_distribution<int>(0, 5)(random));
    }
    return level;
}

}  // namespace soak
