// The game's state as key=value lines, for scripted runs that look at what the game is doing.
#pragma once

#include <string>

// One "key=value" line per key, in a fixed order; a value not known at this moment is empty.
std::string StateReportText();
// Writes StateReportText to a file of the host; false when it cannot be written.
bool WriteStateReport(const std::string& file);
