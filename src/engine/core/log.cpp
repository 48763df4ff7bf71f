// The log file.
#include "engine/core/log.h"

#include "platform/os/clock.h"
#include "platform/os/message_box.h"
#include "platform/os/numbers.h"

#include <cstdarg>
#include <cstdio>

Log* AppLog = nullptr;

namespace {
constexpr size_t kLineBuffer = 1024;
}

Log* Log::Open(const char* path) {
    Log* log = new Log();
    if (!path || !log->file_.Open(path, platform::File::Mode::Write)) {
        // A read-only or missing data folder must not keep anyone from playing.
        platform::DebugOutput(std::string("Log file cannot be created: ") + (path ? path : "") + "\n");
    }
    Write(log, "Started: %s\n\n", Timestamp().c_str());
    return log;
}

void Log::Write(Log* log, const char* format, ...) {
    if (!log || !format) return;
    char buffer[kLineBuffer] = {};
    va_list args;
    va_start(args, format);
    int wanted = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    if (wanted <= 0) return;
    size_t length = static_cast<size_t>(wanted) < sizeof buffer ? static_cast<size_t>(wanted) : sizeof buffer - 1;
    log->WriteText(buffer, length);
}

void Log::WriteText(const char* text, size_t length) {
    std::lock_guard<std::mutex> guard(lock_);
    if (!file_.IsOpen()) return;
    // Committed after every write so the log tells how far a crashed run got.
    if (file_.Write(text, length)) file_.Flush(true);
}

std::string Log::Timestamp() { return platform::FormatLocalTime("%X, %d/%m/%Y", platform::WallClockSeconds()); }

void Log::Close() {
    Write(this, "\nFinished: %s\n", Timestamp().c_str());
    std::lock_guard<std::mutex> guard(lock_);
    file_.Close();
}
