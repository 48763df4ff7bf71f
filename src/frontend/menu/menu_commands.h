// The numbers of the menu's commands that no button names in the menu's own tables.
#pragma once

// Opens the [CONFIG] "ScoreBoard" address of config.ini when it is a web address. Nothing in the
// menu issues it: the highscore screen's ScoreBoard button is drawn without a command.
inline constexpr int kCommandScoreBoard = 31;
