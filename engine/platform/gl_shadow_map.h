#pragma once
// The depth texture the sun's shadows are read from, compared in the shader with filtering.
#include <epoxy/gl.h>

namespace engine::gl {

class ShadowMap {
  public:
    ShadowMap() = default;
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    // Rebuilds the texture when the resolution changes; false if the driver refuses.
    bool Prepare(int resolution);
    // Binds the map's framebuffer with its viewport and clears the depth.
    void Begin() const;
    GLuint texture() const { return texture_; }
    int resolution() const { return resolution_; }

  private:
    void Release();
    int resolution_ = 0;
    GLuint framebuffer_ = 0;
    GLuint texture_ = 0;
};

}  // namespace engine::gl
