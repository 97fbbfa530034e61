/*
 * Sends each log line to standard error, to an optional file and to the registered sinks, and
 * formats numbers as their shortest text. The destinations live in one shared state built on first
 * use, so logging works even during static initialisation. LogCapture is itself a sink: it
 * registers on construction, stores copies of the lines for counting, and unregisters on
 * destruction.
 */
#include "engine/core/log.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>

namespace engine {
namespace {

struct LogState {
    std::ofstream file;
    bool to_stderr = true;
    std::map<int, log::Sink> sinks;
    // Ids only go up, so removing a sink twice cannot hit one added later.
    int next_id = 1;
};

LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "";
        case LogLevel::Warning:
            return "warning: ";
        case LogLevel::Error:
            return "error: ";
    }
    return "";
}

template <typename T>
std::string FormatShortest(T value) {
    char buffer[64];
    auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general);
    if (ec != std::errc())
        return "0";
    std::string text(buffer, end);
    // Gives the exponent a capital E and an explicit sign: 1e20 becomes "1E+20". The texts "inf"
    // and "nan" contain no e and reach the tests below unchanged.
    if (auto e = text.find('e'); e != std::string::npos) {
        text[e] = 'E';
        if (text[e + 1] != '-' && text[e + 1] != '+')
            text.insert(e + 1, "+");
    }
    if (text == "inf")
        return "Infinity";
    if (text == "-inf")
        return "-Infinity";
    if (text == "nan" || text == "-nan")
        return "NaN";
    return text;
}

}  // namespace

namespace log {

void Write(LogLevel level, std::string_view text) {
    LogState& state = State();
    if (state.to_stderr)
        std::cerr << Prefix(level) << text << '\n';
    if (state.file.is_open()) {
        state.file << Prefix(level) << text << '\n';
        // Flushed per line so that the last lines before a crash are in the file.
        state.file.flush();
    }
    // Sinks run in the order they were added, as the map is sorted by id. The text is only a view,
    // so a sink that keeps it must copy it.
    for (auto& [id, sink] : state.sinks)
        sink(level, text);
}

void Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

void SetFile(const std::filesystem::path& path) {
    LogState& state = State();
    // Opening a stream that is already open fails, so the old file is closed first. An empty path
    // therefore just ends file logging.
    if (state.file.is_open())
        state.file.close();
    if (path.empty())
        return;
    state.file.open(path, std::ios::app);
    // The file is not open at this point, so Error skips it and reaches the other destinations
    // without coming back here.
    if (!state.file.is_open())
        Error("Cannot write the log file " + path.string() + " (" + std::strerror(errno) +
              "); log lines go to the standard error only");
}

void SetStderrEnabled(bool enabled) {
    State().to_stderr = enabled;
}

int AddSink(Sink sink) {
    LogState& state = State();
    int id = state.next_id++;
    state.sinks.emplace(id, std::move(sink));
    return id;
}

void RemoveSink(int id) {
    State().sinks.erase(id);
}

}  // namespace log

// The sink holds this, so the object must stay at its address until the destructor removes the
// sink.
LogCapture::LogCapture()
    : sink_id_(log::AddSink([this](LogLevel level, std::string_view text) {
          lines_.push_back({level, std::string(text)});
      })) {}

LogCapture::~LogCapture() {
    log::RemoveSink(sink_id_);
}

// Counts matching lines, not occurrences; an empty fragment matches every line.
int LogCapture::Count(std::string_view fragment) const {
    int count = 0;
    for (const Line& line : lines_)
        if (line.text.find(fragment) != std::string::npos)
            ++count;
    return count;
}

int LogCapture::ErrorCount() const {
    int count = 0;
    for (const Line& line : lines_)
        if (line.level == LogLevel::Error)
            ++count;
    return count;
}

// A float needs its own overload: 0.1f gives "0.1" here, but widened to double it would give
// "0.10000000149011612".
std::string FormatNumber(float value) {
    return FormatShortest(value);
}
std::string FormatNumber(double value) {
    return FormatShortest(value);
}

}  // namespace engine
