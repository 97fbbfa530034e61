#pragma once
// Feeds SDL's keyboard, mouse, touch and game controller events into engine::Input.
namespace engine::platform {

class InputBridge {
  public:
    // Listens to the window's events until destroyed.
    InputBridge();
    ~InputBridge();
    InputBridge(const InputBridge&) = delete;
    InputBridge& operator=(const InputBridge&) = delete;

  private:
    int listener_ = 0;
};

}  // namespace engine::platform
