#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

namespace engine {

// The game's plain-text log: one line per message with time, level and text, written to
// stderr and, once set, to a file. Safe to call from any thread.
class Log {
public:
    enum class Level { Debug, Info, Warning, Error };
    // Receives every line that passes the minimum level; it must not log itself.
    using Sink = std::function<void(Level, std::string_view)>;

    static void Debug(std::string_view text) { Write(Level::Debug, text); }
    static void Info(std::string_view text) { Write(Level::Info, text); }
    static void Warning(std::string_view text) { Write(Level::Warning, text); }
    static void Error(std::string_view text) { Write(Level::Error, text); }
    static void Write(Level level, std::string_view text);

    // Lines below this level are dropped everywhere; Info at start.
    static Level MinimumLevel();
    static void SetMinimumLevel(Level level);
    // Appends to the file from now on; an empty path stops writing to a file.
    static bool SetFile(const std::filesystem::path& path);
    // Returns the sink that was set before, so a caller can put it back.
    static Sink SetSink(Sink sink);
};

}  // namespace engine
