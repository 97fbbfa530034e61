#pragma once
// Draws the UI canvases over the picture: the frame's batched draw list as alpha-blended
// triangles in screen pixels, one draw call per batch, masks as scissor rectangles.
#include <epoxy/gl.h>

#include "engine/platform/gl_shader.h"
#include "engine/platform/ui_textures.h"
#include "engine/ui/ui_mesh.h"

namespace engine::platform {

class UiRenderer {
  public:
    UiRenderer() = default;
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // Needs a current context; false (with an error line) when the shader does not build.
    bool Initialize();
    // Into the bound framebuffer of this size.
    void Draw(int width, int height);
    // Draw calls of the last frame.
    int drawCalls() const { return draw_calls_; }

  private:
    gl::Shader shader_;
    UiTextureCache textures_;
    UiDrawList list_;
    GLuint vao_ = 0, vbo_ = 0, ebo_ = 0;
    int draw_calls_ = 0;
};

}  // namespace engine::platform
