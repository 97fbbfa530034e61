#pragma once
// Drives Runtime::Frame. In real time each frame gets the measured time since the last one and
// is paced to the player's cap (Screen::frameRateCap) or, without one and without vsync, to
// Application::targetFrameRate(); in fixed steps every frame counts
// exactly 1 / targetFrameRate() (60 when unset) and nothing sleeps, so a run of N frames is the
// same on any machine. Drawing happens in the runtime's frame hooks (see Renderer::Attach).
namespace engine {

class Runtime;
class Window;

enum class Pacing { RealTime, FixedSteps };

// Runs until `frames` frames are done (0: until a quit is requested). With a window, its events
// are handled before each frame and the picture is shown after it. Returns the frames run.
int RunLoop(Runtime& runtime, Window* window, int frames, Pacing pacing);

}  // namespace engine
