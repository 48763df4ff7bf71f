// The state report of a scripted run. Every part of the game adds its keys here; the names stay
// once published, and a value not known at this moment is left empty.
#include "app/spine/state_report.h"

#include "app/spine/spine.h"
#include "engine/core/handover.h"
#include "engine/core/timer.h"
#include "frontend/menu/menu.h"
#include "frontend/menu/menu_state.h"
#include "game/holes/hole.h"
#include "game/interface/game_interface.h"
#include "game/scene/game_scene.h"
#include "game/scene/monster_pass.h"
#include "game/world/game_globals.h"

#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using Lines = std::vector<std::pair<std::string, std::string>>;

std::string Num(long long value) { return std::to_string(value); }

// Whether the scene holds a level: play is running and its load has happened.
bool LevelLoaded() { return AppMode == 1 && !LevelLoadPending && PlayScene.hero != nullptr; }

void AddFrontEnd(Lines& out) {
    out.emplace_back("app_mode", Num(AppMode));
    const GameData* data = FrontEndMenu ? &FrontEndMenu->MenuGameData : nullptr;
    out.emplace_back("set", data ? Num(data->ActiveSet) : "");
    out.emplace_back("pack", data ? Num(data->CurrentPack) : "");
    out.emplace_back("level", data ? Num(data->GetLevel()) : "");
    if (FrontEndMenu)
        for (auto& line : MenuStateLines(*FrontEndMenu)) out.push_back(std::move(line));
}

// The hero's state by name and his position: x of his centre and y of his feet, whole pixels.
void AddHero(Lines& out, const Hero* hero) {
    out.emplace_back("hero_state", hero ? hero->StateName() : "");
    out.emplace_back("hero_x", hero ? Num(static_cast<long long>(hero->posx)) : "");
    out.emplace_back("hero_y", hero ? Num(static_cast<long long>(hero->posy_ground)) : "");
}

void AddPlay(Lines& out) {
    const bool play = LevelLoaded();
    auto inPlay = [play](long long value) { return play ? Num(value) : std::string(); };
    out.emplace_back("world", inPlay(WorldIndex));
    out.emplace_back("lives", inPlay(Lives));
    out.emplace_back("score", inPlay(Score));
    out.emplace_back("gems_left", inPlay(GemsLeft));
    out.emplace_back("level_complete", inPlay(LevelComplete));
    out.emplace_back("game_over", inPlay(GameOver));
    out.emplace_back("restart_state", inPlay(RestartState));
    out.emplace_back("paused", inPlay(GamePaused));
    const Hero* hero = play ? PlayScene.hero : nullptr;
    out.emplace_back("hero_column", hero ? Num(hero->column) : "");
    out.emplace_back("hero_row", hero ? Num(hero->row) : "");
    out.emplace_back("hero_alive", hero ? Num(hero->finished ? 0 : 1) : "");
    out.emplace_back("held_item", inPlay(HeldItem));
    const MonsterCensus census = CountMonsters(PlayScene);
    out.emplace_back("monsters", inPlay(census.living));
    out.emplace_back("monsters_trapped", inPlay(census.trapped));
    out.emplace_back("monsters_pending", inPlay(census.pending));
    out.emplace_back("holes", inPlay(static_cast<long long>(HoleList.size())));
    // Exits whose opening has run to its end (a gem exit shown, a key exit opened).
    long long open = 0;
    if (play)
        for (const GameObject* exit : PlayScene.lists[kExitList]) open += exit->appearing ? 1 : 0;
    out.emplace_back("open_exits", inPlay(open));
    out.emplace_back("exits", inPlay(static_cast<long long>(PlayScene.lists[kExitList].size())));
    AddHero(out, play ? PlayScene.hero : nullptr);
}

// The in-game interface: the open panel by name (empty when none) and the fade, 100 fully shown.
void AddInterface(Lines& out) {
    const bool play = LevelLoaded();
    out.emplace_back("panel", play ? InGameInterface.OpenPanelName() : "");
    out.emplace_back("fade", play ? Num(static_cast<long long>(InGameInterface.FadePercent)) : "");
}

}  // namespace

std::string StateReportText() {
    Lines lines;
    AddFrontEnd(lines);
    AddPlay(lines);
    AddInterface(lines);
    lines.emplace_back("frame", Num(PresentedFrames));
    std::string text;
    for (const auto& [key, value] : lines) text += key + "=" + value + "\n";
    return text;
}

bool WriteStateReport(const std::string& file) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << StateReportText();
    return static_cast<bool>(out.flush());
}
