// The log file: every start-up step, texture load and shutdown step writes a line to it.
#pragma once

#include "platform/os/file.h"

#include <mutex>
#include <string>

class Log {
public:
    // Opens (truncating) the log at a game path and writes its "Started:" line. Always returns a
    // log: one whose file could not be created drops its writes, so logging never stops the game.
    static Log* Open(const char* path);
    // printf-style; the text goes out as formatted, without an added line end. Lines longer than
    // 1023 characters are cut there. With a null log (none is open yet, as while the game data
    // reads its settings before the start-up) the text is kept for WriteEarlyLines.
    static void Write(Log* log, const char* format, ...) __attribute__((format(printf, 2, 3)));
    // Writes, in order, what was written while no log was open, and forgets it. The start-up calls
    // it once its banner is out.
    void WriteEarlyLines();
    // The local time as "%X, %d/%m/%Y" in the C locale.
    static std::string Timestamp();
    // Writes the "Finished:" line and closes the file.
    void Close();
    bool IsOpen() const { return file_.IsOpen(); }

private:
    Log() = default;
    void WriteText(const char* text, size_t length);

    platform::File file_;
    std::mutex lock_;
};

// The one log of the run, created by the start-up and deleted at shutdown.
extern Log* AppLog;
