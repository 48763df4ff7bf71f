// The in-game texts: exit and key hints that fly over the level, and the panel captions.
#include "gen.h"

namespace {

void WritePlayTexts(const gen::Output&) {
    // Hints are laid out letter by letter in the message font and fly across the screen: short
    // lines read best. The five exit hints take turns.
    gen::AddUiniSection("data\\config\\gamestring.uini", "Hints",
                        "Exit1=The exit is open!\r\n"
                        "Exit2=All gems found - run for the exit!\r\n"
                        "Exit3=Now find the exit!\r\n"
                        "Exit4=The way out is open!\r\n"
                        "Exit5=Well done - head for the exit!\r\n"
                        "Key=Take the key to unlock the exit!\r\n");
    gen::AddUiniSection("data\\config\\gamestring.uini", "Text",
                        "PressAnyKey=Press any key\r\n"
                        "LevelPreview=Level map\r\n");
}

gen::Step step("41-play-texts", &WritePlayTexts);

}  // namespace
