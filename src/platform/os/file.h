// Files and folders named by game paths: reading, safe writing, copying, listing.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A binary file opened through the path resolver; closed when the object goes.
class File {
public:
    enum class Mode { Read, Write, Append };

    File() = default;
    ~File() { Close(); }
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    File(File&& other) noexcept : f_(other.f_) { other.f_ = nullptr; }
    File& operator=(File&& other) noexcept;

    bool Open(std::string_view gamePath, Mode mode);
    void Close();
    bool IsOpen() const { return f_ != nullptr; }

    // Reads up to `size` bytes; returns the number read (short at the end of the file).
    size_t Read(void* out, size_t size);
    // True only when all `size` bytes were read.
    bool ReadExact(void* out, size_t size) { return Read(out, size) == size; }
    bool Write(const void* data, size_t size);
    bool Seek(int64_t offset);  // from the start
    int64_t Tell() const;
    int64_t Size() const;
    bool Flush(bool toDisk);

private:
    std::FILE* f_ = nullptr;
};

// The whole file, or nullopt when it cannot be opened or read completely.
std::optional<std::vector<uint8_t>> ReadWholeFile(std::string_view gamePath);

// Replaces the file in one step: writes a temporary file beside it, flushes it to disk, renames it
// over the old one and syncs the folder. A crash at any point leaves the old or the new file.
bool WriteFileAtomic(std::string_view gamePath, const std::vector<uint8_t>& bytes);

bool FileExists(std::string_view gamePath);    // a regular file
bool FolderExists(std::string_view gamePath);
bool IsWritableFile(std::string_view gamePath);  // exists and may be opened for writing
std::optional<int64_t> FileSize(std::string_view gamePath);

// Creates one folder (its parent must exist); false when it exists already or cannot be made.
bool CreateFolder(std::string_view gamePath);
// Creates the folder and every missing parent.
bool CreateFolders(std::string_view gamePath);

// Copies a file; with `failIfExists` an existing target is left alone and the call fails.
bool CopyFile(std::string_view from, std::string_view to, bool failIfExists);

bool RenameFile(std::string_view from, std::string_view to);
bool DeleteFile(std::string_view gamePath);

// Names (not paths) of the regular files in `folder` matching a pattern with '*' and '?',
// compared without case, in file-system order (callers sort when order matters).
std::vector<std::string> FindFiles(std::string_view folder, std::string_view pattern);

// True when `name` matches the wildcard pattern without regard to ASCII case.
bool WildcardMatch(std::string_view pattern, std::string_view name);

}  // namespace platform
