// The log file.
#include "app/core/log.h"

#include "platform/os/clock.h"
#include "platform/os/numbers.h"
#include "platform/os/path.h"

#include <cstdarg>
#include <unistd.h>

// Writes formatted text to one log file, under a lock so that several threads can share it. Write
// ignores a null log, so AppLog may be used before InitApp opens it.
Log* AppLog = nullptr;

Log* Log::Open(const char* path) {
    Log* log = new Log();
    log->file_ = std::fopen(platform::ResolvePath(path).c_str(), "wb");
    Write(log, "Started: %s\n\n", Timestamp().c_str());
    return log;
}

// Longer text is cut to 1023 characters, as vsnprintf keeps one byte for the terminator.
void Log::Write(Log* log, const char* format, ...) {
    if (!log) return;
    char buffer[1024] = {};
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    std::lock_guard<std::mutex> guard(log->lock_);
    if (!log->file_) return;
    std::fwrite(buffer, 1, std::char_traits<char>::length(buffer), log->file_);
    // Flushed and committed after every write, so the log survives a crash.
    std::fflush(log->file_);
    ::fsync(::fileno(log->file_));
}

std::string Log::Timestamp() { return platform::FormatLocalTime("%X, %d/%m/%Y", platform::WallClockSeconds()); }

void Log::Close() {
    // Comes before the lock below: Write takes the same mutex, which one thread cannot lock twice.
    Write(this, "\nFinished: %s\n", Timestamp().c_str());
    std::lock_guard<std::mutex> guard(lock_);
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

Log::~Log() {
    if (file_) std::fclose(file_);
}
