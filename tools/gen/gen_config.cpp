// The shipped settings: Data/Config/Config.ini and Data/Config/Controls.ini, which the game copies
// into its data folder on the first start.
#include "gen.h"

#include "frontend/gamedata/control_slots.h"

namespace {

void WriteConfig(const gen::Output& out) {
    out.WriteText("Data/Config/Config.ini",
                  "[CONFIG]\r\n"
                  "FullScreen=0\r\n"
                  "LoadingLog=1\r\n"
                  "Depth=32\r\n"
                  "Vsync=1\r\n"
                  "ShowFPS=0\r\n"
                  "DebugCheats=0\r\n"
                  "DefaultVolume=50\r\n"
                  "RunStr=\r\n");
    out.WriteText("Data/Config/Controls.ini", DefaultControlsIniText());
}

gen::Step step("10-config", &WriteConfig);

}  // namespace
