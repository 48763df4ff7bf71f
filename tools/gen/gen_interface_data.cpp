// What the in-game interface and the level preview read besides the play art and the menu's
// data: the preview's animations and the in-game buttons' places and captions.
#include "gen.h"

#include "art/catalog.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr const char* kSurfaces = "Data\\Config\\MenuSurfaces.ini";
constexpr const char* kButtons = "Data\\Config\\MenuButtons.ini";
constexpr const char* kUnistring = "data\\config\\unistring.uini";

std::string Line(const std::string& key, const std::string& value) { return key + "=" + value + "\r\n"; }

// The six animation keys of a drawn strip, so the layout always matches the picture.
std::string Family(const char* prefix, const char* strip, const char* speed) {
    const art::Picture* p = art::FindPicture(strip);
    if (!p || !p->isStrip) {
        std::fprintf(stderr, "df2gen: %s is not a drawn strip\n", strip);
        std::exit(1);
    }
    const std::string pre(prefix);
    return Line(pre + "_NumFrames", std::to_string(p->layout.frames - 1)) +
           Line(pre + "_FramesInLine", std::to_string(p->layout.FramesInLine())) + Line(pre + "_Frame", "0") +
           Line(pre + "_FrameWidth", std::to_string(p->layout.frameWidth)) +
           Line(pre + "_FrameHeight", std::to_string(p->layout.frameHeight)) + Line(pre + "_AnimSpeed", speed);
}

struct InGameButton {
    const char* name;
    int x, y;
    const char* caption;
};

// The keyboard puts the pointer on the pause buttons at (400, 220 + 30 k) and on the help
// panel's button at (400, 450): the captions are centred there.
constexpr InGameButton kInGameButtons[] = {
    {"GameContinue", 400, 220, "CONTINUE"}, {"GameRestart", 400, 250, "RESTART"},
    {"GameLevelMap", 400, 280, "LEVEL MAP"}, {"GameHelp", 400, 310, "HELP"},
    {"GameMainMenu", 400, 340, "MAIN MENU"}, {"GameHelpOk", 400, 450, "OK"},
};

void WriteInterfaceData(const gen::Output&) {
    // [LevPos], the preview's place, belongs to the menu's layout.
    gen::AddIniSection(kSurfaces, "HEROAPPEAR",
                       Family("Appear", "data\\menu\\previewworlds\\common\\hero.dds", "0.1"));
    gen::AddIniSection(kSurfaces, "EXITANIM", Family("Exit", "data\\menu\\previewworlds\\common\\exit.dds", "0.08"));

    std::string captions;
    for (const InGameButton& b : kInGameButtons) {
        gen::AddIniSection(kButtons, b.name, Line("Xpos", std::to_string(b.x)) + Line("Ypos", std::to_string(b.y)));
        captions += Line(b.name, b.caption);
    }
    // [SpeedApDis] and [Glow], shared by every button, come with the menu's buttons.
    gen::AddUiniSection(kUnistring, "Buttons", captions);
}

gen::Step step("45-interface-data", &WriteInterfaceData);

}  // namespace
