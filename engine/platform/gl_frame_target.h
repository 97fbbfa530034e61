#pragma once
// Where the scene is drawn before it reaches the screen: a multisampled framebuffer when
// anti-aliasing is on, resolved into a plain one, which is then copied to the window (stretched,
// smoothly, when the scene is drawn smaller than the screen). Keeping
// the sample count here lets the quality level change it without a new window.
#include <epoxy/gl.h>

namespace engine::gl {

class FrameTarget {
  public:
    FrameTarget() = default;
    ~FrameTarget();
    FrameTarget(const FrameTarget&) = delete;
    FrameTarget& operator=(const FrameTarget&) = delete;

    // Rebuilds the buffers when the size or sample count changed; false if the driver refuses.
    bool Prepare(int width, int height, int samples);
    // Binds the framebuffer the scene is drawn into.
    void Bind() const;
    // Resolves and copies the picture over the default framebuffer's `width` x `height`, which
    // is left bound.
    void Present(int width, int height) const;
    int samples() const { return samples_; }
    int width() const { return width_; }
    int height() const { return height_; }

  private:
    static int SupportedSamples(int requested);
    void Release();
    int width_ = 0, height_ = 0, samples_ = -1;
    int requested_ = -1, supported_ = 0;  // the last request and what the driver gives for it
    GLuint multisampled_ = 0, ms_color_ = 0, ms_depth_ = 0;
    GLuint resolved_ = 0, color_ = 0, depth_ = 0;
};

}  // namespace engine::gl
