#pragma once
// The game as a child process: started with arguments, its standard output read as it comes,
// ended by a signal or left to finish.
#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

namespace railmoor::kill_test {

class GameProcess {
  public:
    // Starts `game` with `args`; its standard error goes to /dev/null (the log file keeps it).
    GameProcess(const std::string& game, const std::vector<std::string>& args);
    // Kills and reaps a process still running.
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    bool started() const { return pid_ > 0; }
    // Reads what the game printed until `seconds` have passed or it closed its output.
    void ReadFor(double seconds);
    // The same, but stops as soon as `count` lines starting with `prefix` have been read.
    void ReadUntil(double seconds, std::string_view prefix, int count);
    void Signal(int signal);
    // Waits for the end; the wait status as waitpid gives it.
    int Wait();
    // Every complete line printed so far.
    const std::vector<std::string>& lines() const { return lines_; }

  private:
    pid_t pid_ = -1;
    int output_ = -1;
    std::string partial_;
    std::vector<std::string> lines_;
    bool reaped_ = false;
};

}  // namespace railmoor::kill_test
