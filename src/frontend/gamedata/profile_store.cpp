// The profile store's layout, read and written field by field in little-endian order.
#include "frontend/gamedata/profile_store.h"

#include <algorithm>

namespace {

// Reads fields in order and remembers whether the bytes ran out.
class Reader {
public:
    explicit Reader(std::span<const uint8_t> bytes) : bytes_(bytes) {}
    // at_ never passes the end, so the unsigned subtraction cannot wrap.
    bool Has(size_t n) const { return bytes_.size() - at_ >= n; }
    uint8_t U8() { return Has(1) ? bytes_[at_++] : Fail(1); }
    uint16_t U16() {
        if (!Has(2)) return Fail(2);
        uint16_t v = uint16_t(bytes_[at_] | bytes_[at_ + 1] << 8);
        at_ += 2;
        return v;
    }
    uint32_t U32() {
        if (!Has(4)) return Fail(4);
        uint32_t v = uint32_t(bytes_[at_]) | uint32_t(bytes_[at_ + 1]) << 8 | uint32_t(bytes_[at_ + 2]) << 16 |
                     uint32_t(bytes_[at_ + 3]) << 24;
        at_ += 4;
        return v;
    }
    bool ok() const { return ok_; }

private:
    // Jumping to the end makes every later read fail as well and yield 0. The parser can therefore
    // read a run of fields without testing each one and ask ok() afterwards.
    uint8_t Fail(size_t) {
        ok_ = false;
        at_ = bytes_.size();
        return 0;
    }
    std::span<const uint8_t> bytes_;
    size_t at_ = 0;
    bool ok_ = true;
};

class Writer {
public:
    void U8(uint8_t v) { out.push_back(v); }
    void U16(uint16_t v) {
        out.push_back(uint8_t(v));
        out.push_back(uint8_t(v >> 8));
    }
    void U32(uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
    }
    std::vector<uint8_t> out;
};

// The field order must match WriteProfile. The sizes add up to kPlayerProfileBytes: 200 for the
// name, 400 for the best levels and 4 for the last packs, 604 in all.
void ReadProfile(Reader& in, PlayerProfile& profile) {
    for (char16_t& unit : profile.Name) unit = char16_t(in.U16());
    for (auto& set : profile.BestLevel)
        for (uint16_t& level : set) level = in.U16();
    for (uint16_t& pack : profile.LastPack) pack = in.U16();
}

void WriteProfile(Writer& out, const PlayerProfile& profile) {
    for (char16_t unit : profile.Name) out.U16(uint16_t(unit));
    for (const auto& set : profile.BestLevel)
        for (uint16_t level : set) out.U16(level);
    for (uint16_t pack : profile.LastPack) out.U16(pack);
}

// Joins several repairs into one message, separated by "; ".
void Note(std::string& problem, const char* text) {
    if (!problem.empty()) problem += "; ";
    problem += text;
}

}  // namespace

// The last unit is never examined, so a buffer without a terminator counts as 99.
size_t NameLength(const NameBuffer& name) {
    size_t n = 0;
    while (n < kMaxNameLength && name[n] != 0) ++n;
    return n;
}

NameBuffer MakeName(std::u16string_view text) {
    NameBuffer name{};
    // At most 99 units are copied into a zeroed buffer, so the terminator is always there; a text
    // of 150 units loses its last 51.
    std::copy_n(text.begin(), std::min(text.size(), kMaxNameLength), name.begin());
    return name;
}

std::u16string NameText(const NameBuffer& name) { return std::u16string(name.data(), NameLength(name)); }

std::optional<ProfileStoreContent> ParseProfileStore(std::span<const uint8_t> bytes, std::string& problem) {
    problem.clear();
    // The header reads below take exactly these 20 bytes, so none of them can run out.
    if (bytes.size() < kProfileStoreHeaderBytes) {
        problem = "the store is shorter than its header";
        return std::nullopt;
    }
    Reader in(bytes);
    ProfileStoreHeader header;
    header.signature = in.U32();
    if (header.signature != kProfileStoreSignature) {
        problem = "the store has a wrong signature";
        return std::nullopt;
    }
    header.word = in.U32();
    for (uint8_t& b : header.bytes) b = in.U8();  // written for the original's sake, never checked
    header.musicVolume = in.U32();
    header.soundVolume = in.U32();

    ProfileStoreContent content;
    content.MusicVolume = header.musicVolume;
    content.SoundVolume = header.soundVolume;
    for (HighscoreTable& table : content.Highscores) {
        for (HighscoreEntry& entry : table) {
            // Highscore names are stored as a length byte and that many units, unlike the fixed
            // 100 units of a profile name. If the bytes have run out, the length reads as 0 and
            // the loops finish with empty entries; the shortage is reported further down.
            const uint8_t length = in.U8();
            if (length > kMaxNameLength) {
                problem = "a highscore name is longer than its field";
                return std::nullopt;
            }
            entry.Name.fill(0);
            for (uint8_t i = 0; i < length; ++i) entry.Name[i] = char16_t(in.U16());
            // A unit 0 inside the name ends it, as it will for everything that shows or saves it.
            std::fill(entry.Name.begin() + long(NameLength(entry.Name)), entry.Name.end(), u'\0');
            // The cast restores the sign, so a negative score survives the round trip through U32.
            entry.Score = int32_t(in.U32());
        }
    }
    const uint8_t profileCount = in.U8();
    // A count of 0 may only mean that the bytes ran out. Testing ok() first lets that case fall
    // through to the next check, which reports an early end instead of a bad count.
    if (in.ok() && (profileCount == 0 || profileCount > kMaxProfiles)) {
        problem = "the store's number of players is out of range";
        return std::nullopt;
    }
    // The 5 bytes are the current player's index and the reserved byte. Two players need 2 * 604 +
    // 5 = 1213 bytes here; checking before the resize means no profile is allocated for a body
    // that is too short. Surplus bytes at the end are accepted.
    if (!in.Has(size_t(profileCount) * kPlayerProfileBytes + 5)) {
        problem = "the store ends early";
        return std::nullopt;
    }
    content.Profiles.resize(profileCount);
    for (PlayerProfile& profile : content.Profiles) ReadProfile(in, profile);
    const uint32_t current = in.U32();
    in.U8();  // reserved
    if (!in.ok()) {
        problem = "the store ends early";
        return std::nullopt;
    }

    // Mendable values: kept, brought into range and reported.
    if (content.MusicVolume > 100 || content.SoundVolume > 100) {
        content.MusicVolume = std::min<uint32_t>(content.MusicVolume, 100);
        content.SoundVolume = std::min<uint32_t>(content.SoundVolume, 100);
        Note(problem, "a volume above 100 was lowered to 100");
    }
    for (PlayerProfile& profile : content.Profiles) {
        if (profile.Name[kMaxNameLength] != 0) {
            profile.Name[kMaxNameLength] = 0;
            Note(problem, "a player name without its terminator was cut");
        }
    }
    // Only the low byte counts, read as signed: 0x103 selects player 3, while 0xFF becomes -1 and
    // falls back to the first player.
    const int8_t index = int8_t(uint8_t(current & 0xFF));
    if (index < 0 || index >= int(content.Profiles.size())) {
        content.CurrentProfile = 0;
        Note(problem, "the current player was outside the list and is now the first");
    } else {
        content.CurrentProfile = index;
    }
    return content;
}

// Mirrors the order of ParseProfileStore, so a field changed in one must change in the other. With
// one player and empty highscore names the result is 20 + 20 * 5 + 1 + 604 + 5 = 730 bytes.
std::vector<uint8_t> SerializeProfileStore(const ProfileStoreContent& content) {
    Writer out;
    // Supplies the signature and the fixed bytes only; the volumes are taken from the content.
    const ProfileStoreHeader header;
    out.U32(header.signature);
    out.U32(header.word);
    for (uint8_t b : header.bytes) out.U8(b);
    out.U32(content.MusicVolume);
    out.U32(content.SoundVolume);
    for (const HighscoreTable& table : content.Highscores) {
        for (const HighscoreEntry& entry : table) {
            const size_t length = NameLength(entry.Name);
            out.U8(uint8_t(length));
            for (size_t i = 0; i < length; ++i) out.U16(uint16_t(entry.Name[i]));
            out.U32(uint32_t(entry.Score));
        }
    }
    // An empty list is written as a count of 0, which ParseProfileStore refuses, so a store meant
    // to be read back needs at least one player.
    const size_t count = std::min<size_t>(content.Profiles.size(), kMaxProfiles);
    out.U8(uint8_t(count));
    for (size_t i = 0; i < count; ++i) {
        // Works on a copy, so forcing the terminator leaves the caller's content unchanged.
        PlayerProfile profile = content.Profiles[i];
        profile.Name[kMaxNameLength] = 0;
        WriteProfile(out, profile);
    }
    // Compared with the count written, not the list's size: with 130 profiles and current player
    // 127, only 0 to 126 are stored, so 0 is written.
    const int current = content.CurrentProfile >= 0 && size_t(content.CurrentProfile) < count ? content.CurrentProfile : 0;
    out.U32(uint32_t(current));
    out.U8(1);
    return out.out;
}
