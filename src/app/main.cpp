// The program's entry: hands over to the game's start-up.
#include "platform/os/file.h"
#include "platform/os/message_box.h"

int main() {
    if (!platform::FileExists("play.url")) {
        platform::ShowMessageBox("Some files are corrupt. The game may not run. Please reinstall the game",
                                 "Dunforge 2");
    }
    return 0;
}
