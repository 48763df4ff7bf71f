// Builds resource archives for tests: names and data heads scrambled with the given keys.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

// Collects named files and lays them out as one archive in memory, which the tests write to disk
// as it is or damage first. Add queues a file and Build writes the bytes, scrambling each name
// with the archive's key and the head of each file with that file's own key. Numbers are stored
// low byte first, whatever the host's byte order. Build changes no member, so one writer can build
// the same archive again.
struct ArchiveFile {
    std::string name;
    std::vector<uint8_t> data;
    uint8_t dataKey = 0x5A;
};

class ArchiveWriter {
public:
    explicit ArchiveWriter(uint32_t nameKey = 0x1234ABCD) : nameKey_(nameKey) {}
    ArchiveWriter& Add(std::string name, std::vector<uint8_t> data, uint8_t dataKey = 0x5A) {
        files_.push_back({std::move(name), std::move(data), dataKey});
        return *this;
    }
    ArchiveWriter& Add(std::string name, const std::string& text, uint8_t dataKey = 0x5A) {
        return Add(std::move(name), std::vector<uint8_t>(text.begin(), text.end()), dataKey);
    }

    // Layout: header, names, data, entry table.
    std::vector<uint8_t> Build() const {
        std::vector<uint8_t> out;
        Put32(out, 'K' | ('F' << 8));
        Put32(out, static_cast<uint32_t>(files_.size()));
        Put32(out, nameKey_);
        Put32(out, 0);  // the entry table's offset, patched below
        for (const ArchiveFile& f : files_) {
            // The length is a single byte, so a name may have at most 255 characters.
            out.push_back(static_cast<uint8_t>(f.name.size()));
            std::vector<uint8_t> name(f.name.begin(), f.name.end());
            // Only whole groups of four are scrambled: a name of 7 letters has its first 4 changed
            // and its last 3 stored plainly.
            for (size_t g = 0; g + 4 <= name.size(); g += 4) {
                // The cast matters for the top byte: without it the shift would be done in a
                // signed int and could reach the sign bit.
                uint32_t w = (name[g] | (name[g + 1] << 8) | (name[g + 2] << 16) | (uint32_t{name[g + 3]} << 24)) ^ nameKey_;
                for (int k = 0; k < 4; ++k) name[g + k] = static_cast<uint8_t>(w >> (8 * k));
            }
            out.insert(out.end(), name.begin(), name.end());
        }
        std::vector<uint32_t> offsets;
        for (const ArchiveFile& f : files_) {
            // Offsets count from the start of the archive, not from the start of the data.
            offsets.push_back(static_cast<uint32_t>(out.size()));
            for (size_t i = 0; i < f.data.size(); ++i) out.push_back(i < 20 ? f.data[i] ^ f.dataKey : f.data[i]);
        }
        uint32_t table = static_cast<uint32_t>(out.size());
        // The table's place is known only now, after the names and data, so the zero written into
        // the header is replaced here.
        for (int k = 0; k < 4; ++k) out[12 + k] = static_cast<uint8_t>(table >> (8 * k));
        for (size_t i = 0; i < files_.size(); ++i) {
            Put32(out, 0xDEADBEEF);  // reserved
            Put32(out, offsets[i]);
            Put32(out, static_cast<uint32_t>(files_[i].data.size()));
            // The key is the low byte of this word. The other three bytes are filled with non-zero
            // values, so a reader that used the whole word would be caught.
            Put32(out, 0xABCDEF00u | files_[i].dataKey);
        }
        return out;
    }

    static void Put32(std::vector<uint8_t>& out, uint32_t v) {
        for (int k = 0; k < 4; ++k) out.push_back(static_cast<uint8_t>(v >> (8 * k)));
    }
    // Overwrites four bytes in place and does not grow the buffer: at + 4 must not be past its
    // end.
    static void Set32(std::vector<uint8_t>& out, size_t at, uint32_t v) {
        for (int k = 0; k < 4; ++k) out[at + k] = static_cast<uint8_t>(v >> (8 * k));
    }

private:
    uint32_t nameKey_;
    std::vector<ArchiveFile> files_;
};

}  // namespace testsupport
