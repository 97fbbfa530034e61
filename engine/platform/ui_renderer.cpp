/*
 * Draws the UI's batched draw list with one shader and one set of buffers. Initialize records the
 * vertex layout once; each Draw rebuilds the list, uploads its vertices and indices whole, and
 * then issues the commands in list order, so later ones cover earlier ones. Textures come from the
 * cache, which may create or refresh them in the middle of the loop.
 */
#include "engine/platform/ui_renderer.h"

#include <cmath>
#include <cstddef>

#include "engine/ui/ui_draw.h"

namespace engine::platform {
namespace {

// Pixels map to clip space with the origin at the bottom left: on a screen 800 wide, x = 0 gives
// -1, 400 gives 0 and 800 gives 1.
constexpr const char* kVertex = R"(
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform vec2 u_screen;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = vec4(a_position / u_screen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Glyph atlases hold coverage only: white, with the coverage as alpha.
constexpr const char* kFragment = R"(
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
uniform int u_coverage;
out vec4 o_color;
void main() {
    vec4 t = texture(u_texture, v_uv);
    if (u_coverage == 1) t = vec4(1.0, 1.0, 1.0, t.r);
    o_color = t * v_color;
}
)";

}  // namespace

UiRenderer::~UiRenderer() {
    if (ebo_)
        glDeleteBuffers(1, &ebo_);
    if (vbo_)
        glDeleteBuffers(1, &vbo_);
    if (vao_)
        glDeleteVertexArrays(1, &vao_);
}

// A shader that does not build returns before any GL object is made, so the names stay 0 and the
// destructor skips them.
bool UiRenderer::Initialize() {
    if (!shader_.Build("ui", kVertex, kFragment))
        return false;
    textures_.Initialize();
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ebo_);
    // The vertex array records the attribute layout with the buffer bound at each pointer call,
    // and the index buffer binding too, so it must be bound first.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
    constexpr auto kStride = static_cast<GLsizei>(sizeof(UiVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, kStride,
                          reinterpret_cast<void*>(offsetof(UiVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, kStride,
                          reinterpret_cast<void*>(offsetof(UiVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, kStride,
                          reinterpret_cast<void*>(offsetof(UiVertex, color)));
    glBindVertexArray(0);
    return true;
}

void UiRenderer::Draw(int width, int height) {
    draw_calls_ = 0;
    BuildUiDrawList(list_);
    if (list_.commands().empty() || width <= 0 || height <= 0)
        return;

    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Colour uses plain alpha blending, while alpha adds up as coverage: 0.5 over 0.5 gives 0.75.
    // With the colour factors it would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    shader_.Use();
    shader_.Set("u_screen", Vector2{static_cast<float>(width), static_cast<float>(height)});
    shader_.Set("u_texture", 0);
    glActiveTexture(GL_TEXTURE0);

    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(list_.vertices().size() * sizeof(UiVertex)),
                 list_.vertices().data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(list_.indices().size() * sizeof(uint32_t)),
                 list_.indices().data(), GL_STREAM_DRAW);

    for (const UiDrawCommand& command : list_.commands()) {
        if (command.clip) {
            const Rect& c = *command.clip;
            // Rounded outwards so partly covered pixels are kept: a clip from 10.4 to 20.2 becomes
            // 10 to 21, 11 pixels wide. Both the UI and glScissor count y from the bottom, so no
            // flip is needed.
            GLint x0 = static_cast<GLint>(std::floor(c.xMin()));
            GLint y0 = static_cast<GLint>(std::floor(c.yMin()));
            GLint x1 = static_cast<GLint>(std::ceil(c.xMax()));
            GLint y1 = static_cast<GLint>(std::ceil(c.yMax()));
            // An empty mask hides the whole batch, and glScissor does not accept a negative size.
            if (x1 <= x0 || y1 <= y0)
                continue;
            glEnable(GL_SCISSOR_TEST);
            glScissor(x0, y0, x1 - x0, y1 - y0);
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        glBindTexture(GL_TEXTURE_2D, textures_.Get(command.texture));
        shader_.Set("u_coverage", command.texture.fontAtlas ? 1 : 0);
        // With an index buffer bound, the pointer argument is a byte offset: firstIndex 6 starts
        // at byte 24.
        glDrawElements(
            GL_TRIANGLES, static_cast<GLsizei>(command.indexCount), GL_UNSIGNED_INT,
            reinterpret_cast<void*>(static_cast<uintptr_t>(command.firstIndex) * sizeof(uint32_t)));
        ++draw_calls_;
    }
    // Scissor test and depth mask also limit glClear, so leaving either changed would affect later
    // clears. Blending stays on, and depth test and culling stay off, for whatever draws next.
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
}

}  // namespace engine::platform
