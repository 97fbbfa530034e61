#pragma once
// Particles as quads that face the camera (or stretch along their motion), streamed each frame.
// Systems are drawn farthest first; each with alpha or additive blending.
#include <epoxy/gl.h>

#include <vector>

#include "engine/math/matrix4x4.h"
#include "engine/math/vector3.h"
#include "engine/platform/gl_shader.h"
#include "engine/platform/gl_textures.h"
#include "engine/platform/scene_lighting.h"
#include "engine/render/render_stats.h"

namespace engine::gl {

struct ViewInfo {
    Matrix4x4 viewProjection;
    Vector3 position, right, up, forward;
};

class ParticlePass {
  public:
    ParticlePass() = default;
    ~ParticlePass();
    ParticlePass(const ParticlePass&) = delete;
    ParticlePass& operator=(const ParticlePass&) = delete;

    bool Initialize();
    void Draw(const ViewInfo& view, const SceneLighting& lighting, TextureCache& textures,
              RenderStats& stats);

  private:
    struct Vertex {
        Vector3 position;
        float u, v;
        float r, g, b, a;
    };
    Shader shader_;
    GLuint vao_ = 0, buffer_ = 0;
    std::vector<Vertex> vertices_;
};

}  // namespace engine::gl
