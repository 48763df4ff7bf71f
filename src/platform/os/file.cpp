// Files and folders named by game paths.
#include "platform/os/file.h"

#include "platform/os/path.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

// Runs file and folder operations on game paths, which pass through ResolvePath before they reach
// the system. File wraps a stdio stream for piecewise access and ReadWholeFile builds on it, while
// WriteFileAtomic uses a raw descriptor so that it can sync before renaming; CopyFile joins the
// two. A File is the sole owner of its stream, so a move closes the target's old stream first and
// leaves the source closed. Failures are reported through return values.
File& File::operator=(File&& other) noexcept {
    if (this != &other) {
        Close();
        f_ = other.f_;
        other.f_ = nullptr;
    }
    return *this;
}

bool File::Open(std::string_view gamePath, Mode mode) {
    Close();
    std::string path = ResolvePath(gamePath);
    const char* m = mode == Mode::Read ? "rb" : (mode == Mode::Write ? "wb" : "ab");
    f_ = std::fopen(path.c_str(), m);
    // Opening a folder with "rb" can succeed, so the type is checked on the open stream; anything
    // but a regular file is closed again and Open returns false.
    if (f_ && mode == Mode::Read) {
        struct stat st;
        if (::fstat(::fileno(f_), &st) != 0 || !S_ISREG(st.st_mode)) Close();
    }
    return f_ != nullptr;
}

void File::Close() {
    if (f_) std::fclose(f_);
    f_ = nullptr;
}

// A zero size returns 0 without using `out`, so ReadExact succeeds for an empty buffer whose
// pointer may be null.
size_t File::Read(void* out, size_t size) { return f_ && size ? std::fread(out, 1, size, f_) : 0; }

bool File::Write(const void* data, size_t size) {
    return f_ && (size == 0 || std::fwrite(data, 1, size, f_) == size);
}

bool File::Seek(int64_t offset) { return f_ && offset >= 0 && ::fseeko(f_, offset, SEEK_SET) == 0; }

int64_t File::Tell() const { return f_ ? ::ftello(f_) : -1; }

int64_t File::Size() const {
    if (!f_) return -1;
    struct stat st;
    if (::fstat(::fileno(f_), &st) != 0) return -1;
    return st.st_size;
}

bool File::Flush(bool toDisk) {
    // fflush must come first: fsync can only push to disk what has already left the stdio buffer.
    if (!f_ || std::fflush(f_) != 0) return false;
    return !toDisk || ::fsync(::fileno(f_)) == 0;
}

std::optional<std::vector<uint8_t>> ReadWholeFile(std::string_view gamePath) {
    File f;
    if (!f.Open(gamePath, File::Mode::Read)) return std::nullopt;
    int64_t size = f.Size();
    if (size < 0) return std::nullopt;
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    if (!f.ReadExact(bytes.data(), bytes.size())) return std::nullopt;
    return bytes;
}

// "/a/b.dat" gives "/a", "/b.dat" gives "/" and "b.dat" gives ".", so the result can always be
// passed to open.
static std::string ParentOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

bool WriteFileAtomic(std::string_view gamePath, const std::vector<uint8_t>& bytes) {
    std::string path = ResolvePath(gamePath);
    // The temporary shares the target's folder so that the rename stays within one file system,
    // where it replaces the target in one step.
    std::string temp = path + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    size_t done = 0;
    // write may take fewer bytes than asked, so each pass continues from `done`; a call
    // interrupted by a signal is simply repeated.
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ::close(fd);
            ::unlink(temp.c_str());
            return false;
        }
        done += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    // Syncing the folder makes the rename itself durable. The new file is already in place here,
    // so a folder that cannot be opened does not count as failure.
    int dir = ::open(ParentOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

static bool StatPath(std::string_view gamePath, struct stat& st) {
    return ::stat(ResolvePath(gamePath).c_str(), &st) == 0;
}

bool FileExists(std::string_view gamePath) {
    struct stat st;
    return StatPath(gamePath, st) && S_ISREG(st.st_mode);
}

bool FolderExists(std::string_view gamePath) {
    struct stat st;
    return StatPath(gamePath, st) && S_ISDIR(st.st_mode);
}

bool IsWritableFile(std::string_view gamePath) {
    std::string path = ResolvePath(gamePath);
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), W_OK) == 0;
}

std::optional<int64_t> FileSize(std::string_view gamePath) {
    struct stat st;
    if (!StatPath(gamePath, st) || !S_ISREG(st.st_mode)) return std::nullopt;
    return st.st_size;
}

bool CreateFolder(std::string_view gamePath) {
    std::string path = ResolvePath(gamePath);
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return ::mkdir(path.c_str(), 0755) == 0;
}

bool CreateFolders(std::string_view gamePath) {
    std::string path = ResolvePath(gamePath);
    for (size_t i = 1; i <= path.size(); ++i) {
        // Each prefix that ends before a slash or at the end is made in turn: "/a/b" gives "/a" at
        // i = 2 and "/a/b" at i = 4. EEXIST is accepted because another process may create the
        // folder between stat and mkdir.
        if (i == path.size() || path[i] == '/') {
            std::string prefix = path.substr(0, i);
            struct stat st;
            if (::stat(prefix.c_str(), &st) != 0 && ::mkdir(prefix.c_str(), 0755) != 0 && errno != EEXIST)
                return false;
        }
    }
    // The loop also accepts a regular file that bears the name, so the last word is a check for a
    // folder.
    return FolderExists(path);
}

bool CopyFile(std::string_view from, std::string_view to, bool failIfExists) {
    if (failIfExists && FileExists(to)) return false;
    auto bytes = ReadWholeFile(from);
    return bytes && WriteFileAtomic(to, *bytes);
}

bool RenameFile(std::string_view from, std::string_view to) {
    return ::rename(ResolvePath(from).c_str(), ResolvePath(to).c_str()) == 0;
}

bool DeleteFile(std::string_view gamePath) { return ::unlink(ResolvePath(gamePath).c_str()) == 0; }

bool WildcardMatch(std::string_view pattern, std::string_view name) {
    // Iterative matcher with one backtrack point: linear in practice, never recursive.
    size_t p = 0, n = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || ToLowerAscii(pattern[p]) == ToLowerAscii(name[n]))) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            // Lets the last '*' swallow one more character and retries from there. With "*.sav"
            // and "a.b.sav", the try at the first dot fails on 'b' against 's', then starN moves
            // on to 3, where ".sav" matches to the end.
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

std::vector<std::string> FindFiles(std::string_view folder, std::string_view pattern) {
    std::vector<std::string> names;
    std::string dir = ResolvePath(folder);
    DIR* d = ::opendir(dir.c_str());
    if (!d) return names;
    while (dirent* e = ::readdir(d)) {
        std::string name = e->d_name;
        if (name == "." || name == ".." || !WildcardMatch(pattern, name)) continue;
        struct stat st;
        if (::stat((dir + "/" + name).c_str(), &st) == 0 && S_ISREG(st.st_mode)) names.push_back(name);
    }
    ::closedir(d);
    return names;
}

}  // namespace platform
