#pragma once
// The debug lines, drawn over the scene with depth testing so they sit inside it.
#include <epoxy/gl.h>

#include <vector>

#include "engine/math/matrix4x4.h"
#include "engine/platform/gl_shader.h"
#include "engine/render/render_stats.h"

namespace engine::gl {

class LinePass {
  public:
    LinePass() = default;
    ~LinePass();
    LinePass(const LinePass&) = delete;
    LinePass& operator=(const LinePass&) = delete;

    bool Initialize();
    void Draw(const Matrix4x4& viewProjection, RenderStats& stats);

  private:
    struct Vertex {
        float x, y, z;
        float r, g, b, a;
    };
    Shader shader_;
    GLuint vao_ = 0, buffer_ = 0;
    std::vector<Vertex> vertices_;
};

}  // namespace engine::gl
