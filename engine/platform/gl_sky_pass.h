#pragma once
// The sky behind everything: a gradient from the ground through the horizon to the top, the
// sun's disc and glow, the moon and stars at night, clouds from a tiling noise texture made when
// the sky is first drawn, and fog thickening towards the horizon.
#include <epoxy/gl.h>

#include "engine/math/matrix4x4.h"
#include "engine/platform/gl_shader.h"
#include "engine/platform/scene_lighting.h"

namespace engine::gl {

class SkyPass {
  public:
    SkyPass() = default;
    ~SkyPass();
    SkyPass(const SkyPass&) = delete;
    SkyPass& operator=(const SkyPass&) = delete;

    bool Initialize();
    // `rotationOnly` is the camera's view-projection without its translation.
    void Draw(const Matrix4x4& rotationOnly, const SceneLighting& lighting);

  private:
    Shader shader_;
    GLuint vao_ = 0;
    GLuint cloud_noise_ = 0;
};

}  // namespace engine::gl
