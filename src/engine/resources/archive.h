// The two resource archives: their name tables and the comparison every lookup uses.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

inline constexpr size_t kDataArchiveSlots = 1000;
inline constexpr size_t kCustomArchiveSlots = 100;
inline constexpr const char* kDataArchivePath = "Data\\data.kfa";
inline constexpr const char* kCustomArchivePath = "Data\\customdata.kfa";

// Same length and the same bytes once 'A'..'Z' are lowered; nothing else is folded.
bool EqualsNoCase(std::string_view a, std::string_view b);

// The stored names of "Data\data.kfa" and "Data\customdata.kfa", filled at the first lookup that
// finds the archive sound; slots past the archive's names stay empty.
extern std::array<std::string, kDataArchiveSlots> DataArchiveNames;
extern std::array<std::string, kCustomArchiveSlots> CustomArchiveNames;

// Closes both archives and empties their tables, so the next lookup loads them afresh (for tests
// and tools that change the archives under a running process).
void ResetArchives();
