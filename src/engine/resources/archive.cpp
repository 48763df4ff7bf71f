// Lookups in the two resource archives. Names and the head of every stored file are scrambled with
// keys the archive carries; both are undone while reading.
#include "engine/resources/archive.h"

#include "engine/resources/resource_base.h"
#include "platform/os/file.h"
#include "platform/os/path.h"

#include <algorithm>
#include <vector>

std::array<std::string, kDataArchiveSlots> DataArchiveNames;
std::array<std::string, kCustomArchiveSlots> CustomArchiveNames;

namespace {

constexpr uint32_t kSignature = 'K' | ('F' << 8);  // "KF", 0, 0
constexpr uint32_t kHeaderBytes = 16;
constexpr uint32_t kEntryBytes = 16;
constexpr uint32_t kScrambledDataBytes = 20;

uint32_t ReadU32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}

struct ArchiveHeader {
    uint32_t signature = 0;
    uint32_t entryCount = 0;
    uint32_t nameKey = 0;
    uint32_t entryTableOffset = 0;
};

struct ArchiveEntry {
    uint32_t dataOffset = 0;
    uint32_t dataSize = 0;
    uint32_t dataKey = 0;
};

struct Archive {
    const char* path;
    std::string* names;
    size_t slots;
    platform::File stream;
    ArchiveHeader header;
    std::vector<ArchiveEntry> entries;
    bool loaded = false;
};

Archive gData{kDataArchivePath, DataArchiveNames.data(), kDataArchiveSlots, {}, {}, {}};
Archive gCustom{kCustomArchivePath, CustomArchiveNames.data(), kCustomArchiveSlots, {}, {}, {}};

void Forget(Archive& a) {
    a.stream.Close();
    a.header = {};
    a.entries.clear();
    std::fill(a.names, a.names + a.slots, std::string());
    a.loaded = false;
}

// Reads the header, the names and the entry table, checking every count, offset and size against
// the file; a damaged archive is closed again and holds no files.
bool LoadTables(Archive& a) {
    int64_t fileSize = a.stream.Size();
    uint8_t raw[kHeaderBytes];
    if (fileSize < kHeaderBytes || !a.stream.Seek(0) || !a.stream.ReadExact(raw, sizeof raw)) return false;
    ArchiveHeader h{ReadU32(raw), ReadU32(raw + 4), ReadU32(raw + 8), ReadU32(raw + 12)};
    if (h.signature != kSignature || h.entryCount > a.slots) return false;
    if (static_cast<int64_t>(h.entryTableOffset) + int64_t{kEntryBytes} * h.entryCount > fileSize) return false;

    std::vector<std::string> names(h.entryCount);
    for (std::string& name : names) {
        uint8_t length = 0;
        uint8_t bytes[256];
        if (!a.stream.ReadExact(&length, 1) || !a.stream.ReadExact(bytes, length)) return false;
        // Whole four-byte groups are scrambled as little-endian words; the tail is plain.
        for (uint32_t g = 0; g + 4 <= length; g += 4) {
            uint32_t word = ReadU32(bytes + g) ^ h.nameKey;
            for (int k = 0; k < 4; ++k) bytes[g + k] = static_cast<uint8_t>(word >> (8 * k));
        }
        // A name is a C string: an embedded NUL ends it.
        size_t end = std::find(bytes, bytes + length, uint8_t{0}) - bytes;
        name.assign(reinterpret_cast<const char*>(bytes), end);
    }

    std::vector<uint8_t> table(size_t{kEntryBytes} * h.entryCount);
    if (!a.stream.Seek(h.entryTableOffset) || !a.stream.ReadExact(table.data(), table.size())) return false;
    std::vector<ArchiveEntry> entries(h.entryCount);
    for (size_t i = 0; i < entries.size(); ++i) {
        const uint8_t* e = table.data() + kEntryBytes * i;
        entries[i] = {ReadU32(e + 4), ReadU32(e + 8), ReadU32(e + 12)};
        if (int64_t{entries[i].dataOffset} + entries[i].dataSize > fileSize) return false;
    }

    a.header = h;
    a.entries = std::move(entries);
    std::move(names.begin(), names.end(), a.names);
    return true;
}

// An archive that is missing or damaged is tried again at the next lookup, as the game always did,
// but its stream is closed in between so failed tries cannot pile up open files.
bool EnsureLoaded(Archive& a) {
    if (a.loaded) return true;
    if (!a.stream.Open(a.path, platform::File::Mode::Read)) return false;
    if (!LoadTables(a)) {
        Forget(a);
        return false;
    }
    a.loaded = true;
    return true;
}

std::unique_ptr<uint8_t[]> ReadFrom(Archive& a, const char* name, uint32_t& size) {
    if (!EnsureLoaded(a)) return nullptr;
    for (size_t i = 0; i < a.entries.size(); ++i) {
        if (!EqualsNoCase(a.names[i], name)) continue;
        const ArchiveEntry& e = a.entries[i];
        auto data = std::make_unique_for_overwrite<uint8_t[]>(std::max<uint32_t>(e.dataSize, 1));
        // A file cut short since it was opened is a miss, never half a file passed off as whole.
        if (!a.stream.Seek(e.dataOffset) || !a.stream.ReadExact(data.get(), e.dataSize)) return nullptr;
        uint8_t key = static_cast<uint8_t>(e.dataKey & 0xFF);
        for (uint32_t k = 0; k < std::min(e.dataSize, kScrambledDataBytes); ++k) data[k] ^= key;
        size = e.dataSize;
        return data;
    }
    return nullptr;
}

}  // namespace

bool EqualsNoCase(std::string_view a, std::string_view b) { return platform::EqualsIgnoreCase(a, b); }

void ResetArchives() {
    Forget(gData);
    Forget(gCustom);
}

std::unique_ptr<uint8_t[]> ResourceBase::ReadArchiveFile(const char* name, uint32_t& size) {
    if (!name) return nullptr;
    if (auto data = ReadFrom(gData, name, size)) return data;
    return ReadFrom(gCustom, name, size);
}
