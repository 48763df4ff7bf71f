// The log file.
#include "engine/core/log.h"

#include "platform/os/clock.h"
#include "platform/os/message_box.h"
#include "platform/os/numbers.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

Log* AppLog = nullptr;

namespace {

constexpr size_t kLineBuffer = 1024;
// Enough for every start-up note; a run that writes more before its log opens keeps the first ones.
constexpr size_t kMaxEarlyLines = 256;

struct EarlyLines {
    std::mutex lock;
    std::vector<std::string> lines;
};

EarlyLines& WrittenBeforeTheLog() {
    static EarlyLines early;
    return early;
}

void Keep(const char* text, size_t length) {
    EarlyLines& early = WrittenBeforeTheLog();
    std::lock_guard<std::mutex> guard(early.lock);
    if (early.lines.size() < kMaxEarlyLines) early.lines.emplace_back(text, length);
}

}  // namespace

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
    if (!format) return;
    char buffer[kLineBuffer] = {};
    va_list args;
    va_start(args, format);
    int wanted = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    if (wanted <= 0) return;
    size_t length = static_cast<size_t>(wanted) < sizeof buffer ? static_cast<size_t>(wanted) : sizeof buffer - 1;
    if (log) log->WriteText(buffer, length);
    else Keep(buffer, length);
}

void Log::WriteEarlyLines() {
    std::vector<std::string> lines;
    {
        EarlyLines& early = WrittenBeforeTheLog();
        std::lock_guard<std::mutex> guard(early.lock);
        lines.swap(early.lines);
    }
    for (const std::string& line : lines) WriteText(line.data(), line.size());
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
