/*
 * Passes a quit signal from the handler to the runtime through one global flag, which a frame hook
 * reads. The constructor clears the flag before it installs the handlers, and the destructor
 * removes the hook before it restores the defaults.
 */
#include "app/quit_signals.h"

#include <csignal>

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace railmoor::app {
namespace {

volatile std::sig_atomic_t g_signal = 0;

extern "C" void OnQuitSignal(int signal) {
    g_signal = signal;
}

void Install(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGINT, SIGTERM})
        sigaction(signal, &action, nullptr);
}

}  // namespace

QuitSignals::QuitSignals(engine::Runtime& runtime) : runtime_(runtime) {
    g_signal = 0;
    Install(OnQuitSignal);
    hook_ = runtime_.AddFrameHook([this] {
        // The flag stays set, so the quitRequested test is what keeps later frames from logging
        // again.
        if (g_signal == 0 || runtime_.quitRequested())
            return;
        engine::log::Info(g_signal == SIGINT ? "Interrupted: saving and quitting"
                                             : "Terminated: saving and quitting");
        runtime_.RequestQuit();
    });
}

QuitSignals::~QuitSignals() {
    runtime_.RemoveFrameHook(hook_);
    Install(SIG_DFL);
}

}  // namespace railmoor::app
