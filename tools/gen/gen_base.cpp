// The game directory's frame: play.url and the folders every later subject writes into.
#include "gen.h"

namespace {

void WriteBase(const gen::Output& out) {
    out.WriteText("play.url", "[InternetShortcut]\r\nURL=about:blank\r\n");
}

gen::Step step("00-base", &WriteBase);

}  // namespace
