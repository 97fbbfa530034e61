#pragma once
// Info, warning and error lines to standard error, the log file and any test sinks.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

namespace log {

void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
void Write(LogLevel level, std::string_view text);

// Appends every following line to this file (the data folder's log); an empty path closes it.
// A file that cannot be opened gives one error line.
void SetFile(const std::filesystem::path& path);
void SetStderrEnabled(bool enabled);

using Sink = std::function<void(LogLevel, std::string_view)>;
int AddSink(Sink sink);
void RemoveSink(int id);

}  // namespace log

// Records the lines written while it lives; tests assert on them.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    struct Line {
        LogLevel level;
        std::string text;
    };
    const std::vector<Line>& Lines() const { return lines_; }
    // Number of lines containing the fragment.
    int Count(std::string_view fragment) const;
    bool Contains(std::string_view fragment) const { return Count(fragment) > 0; }
    int ErrorCount() const;
    void Clear() { lines_.clear(); }

  private:
    std::vector<Line> lines_;
    int sink_id_;
};

// A float as the game prints numbers in messages and log lines: shortest text that reads back
// the same value, no trailing ".0", exponent as "E+38".
std::string FormatNumber(float value);
std::string FormatNumber(double value);

}  // namespace engine
