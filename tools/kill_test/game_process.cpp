/*
 * Starts the game with its standard output on a pipe and gathers the complete lines it prints.
 * Reading happens only inside ReadFor and ReadUntil, which poll against a deadline. The process is
 * reaped once, by Wait or by the destructor, and reaped_ keeps both from touching the process id
 * afterwards.
 */
#include "tools/kill_test/game_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

namespace railmoor::kill_test {

GameProcess::GameProcess(const std::string& game, const std::vector<std::string>& args) {
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0)
        return;
    pid_ = fork();
    if (pid_ == 0) {
        dup2(pipe_ends[1], STDOUT_FILENO);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDERR_FILENO);
        close(pipe_ends[0]);
        close(pipe_ends[1]);
        std::vector<char*> argv{const_cast<char*>(game.c_str())};
        for (const std::string& arg : args)
            argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        execv(game.c_str(), argv.data());
        // Reached only when execv fails; _exit skips the exit handlers and stream buffers copied
        // from the parent.
        _exit(127);
    }
    // While the parent held its own copy of the write end, read would never report the end of the
    // output.
    close(pipe_ends[1]);
    output_ = pipe_ends[0];
}

GameProcess::~GameProcess() {
    if (pid_ > 0 && !reaped_) {
        kill(pid_, SIGKILL);
        Wait();
    }
    if (output_ >= 0)
        close(output_);
}

void GameProcess::ReadFor(double seconds) {
    // A count of 0 turns the early stop off.
    ReadUntil(seconds, {}, 0);
}

void GameProcess::ReadUntil(double seconds, std::string_view prefix, int count) {
    int seen = 0;
    using Clock = std::chrono::steady_clock;
    const auto until = Clock::now() + std::chrono::duration<double>(seconds);
    while (output_ >= 0) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
        if (left <= 0)
            return;
        pollfd ready{output_, POLLIN, 0};
        // On a timeout or an interrupted poll the loop works out the time left again and ends
        // there if none remains.
        if (poll(&ready, 1, static_cast<int>(left)) <= 0)
            continue;
        char buffer[4096];
        const ssize_t got = read(output_, buffer, sizeof buffer);
        if (got <= 0) {
            close(output_);
            output_ = -1;
            return;
        }
        partial_.append(buffer, static_cast<size_t>(got));
        // A chunk may end in the middle of a line, so the tail waits in partial_ for the next
        // read. An early return also leaves the rest of the chunk there.
        for (size_t end; (end = partial_.find('\n')) != std::string::npos;) {
            lines_.push_back(partial_.substr(0, end));
            partial_.erase(0, end + 1);
            if (count > 0 && lines_.back().starts_with(prefix) && ++seen == count)
                return;
        }
    }
}

void GameProcess::Signal(int signal) {
    // Once reaped, the process id may belong to another process.
    if (pid_ > 0 && !reaped_)
        kill(pid_, signal);
}

int GameProcess::Wait() {
    // The real status is given once; a call after the process was reaped returns 0.
    int status = 0;
    if (pid_ > 0 && !reaped_) {
        waitpid(pid_, &status, 0);
        reaped_ = true;
    }
    return status;
}

}  // namespace railmoor::kill_test
