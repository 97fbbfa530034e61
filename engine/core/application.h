#pragma once
// The running application: quitting, the platform, frame rate and screen sleep settings.
namespace engine::Application {

// Asks the frame loop to stop once the current frame is done.
void Quit();
enum class RuntimePlatform {
    LinuxPlayer,
    WindowsPlayer,
    OSXPlayer,
    Android,
    IPhonePlayer,
    WebGLPlayer
};
// The player that actually runs; the desktop build reports its own operating system.
RuntimePlatform platform();
int targetFrameRate();
void SetTargetFrameRate(int fps);
// Screen sleep timeout in seconds; -1 never dims.
int sleepTimeout();
void SetSleepTimeout(int seconds);
}  // namespace engine::Application
