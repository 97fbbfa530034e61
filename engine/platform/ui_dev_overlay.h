#pragma once
// The developer overlay (Dear ImGui), shown and hidden with F3: frame time with a graph, physics
// steps, the UI's pointer state, and a browser of the preferences store. While it is shown it
// takes the mouse and keyboard events it wants, so the game's UI does not see them too.
#include <SDL2/SDL.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace engine::platform {

class DevOverlay {
  public:
    DevOverlay() = default;
    ~DevOverlay();
    DevOverlay(const DevOverlay&) = delete;
    DevOverlay& operator=(const DevOverlay&) = delete;

    // Needs the window's context current; false (with an error line) when ImGui cannot start.
    bool Initialize(SDL_Window* window, SDL_GLContext context);
    // True when the overlay keeps the event for itself.
    bool HandleEvent(const SDL_Event& event);
    // Once per frame: counts the frame, and draws when shown.
    void Draw();

    bool visible() const { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }

    // The keys the preferences browser lists (the store cannot list its keys itself).
    using KeySource = std::function<std::vector<std::string>()>;
    void SetKeySource(KeySource source) { keys_ = std::move(source); }

  private:
    void Measure();
    void DrawStats();
    void DrawPreferences();

    bool initialized_ = false;
    bool visible_ = false;
    KeySource keys_;
    std::array<float, 120> frame_ms_{};
    size_t frame_index_ = 0;
    float last_fixed_time_ = 0;
    int steps_last_frame_ = 0;
    long long steps_total_ = 0;
    std::string lookup_;
    std::string edit_text_;
};

}  // namespace engine::platform
