/*
 * Gathers the debug lines into one vertex buffer and draws them with a single call. Initialize
 * stores the vertex layout in the vertex array and builds the shader; Draw relies on both, so
 * Initialize must have succeeded first.
 */
#include "engine/platform/gl_line_pass.h"

#include <cstddef>

#include "engine/platform/gl_mesh_cache.h"
#include "engine/platform/shader_sources.h"
#include "engine/render/debug_draw.h"

namespace engine::gl {

LinePass::~LinePass() {
    if (vao_)
        glDeleteVertexArrays(1, &vao_);
    if (buffer_)
        glDeleteBuffers(1, &buffer_);
}

bool LinePass::Initialize() {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &buffer_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glEnableVertexAttribArray(kPosition);
    glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
    glEnableVertexAttribArray(kColor);
    // The colour follows three position floats, so it starts at byte 12 of a 28-byte vertex.
    glVertexAttribPointer(kColor, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, r)));
    glBindVertexArray(0);
    return shader_.Build("lines", shaders::kLineVertex, shaders::kLineFragment);
}

void LinePass::Draw(const Matrix4x4& viewProjection, RenderStats& stats) {
    if (!Debug::drawingEnabled() || Debug::Lines().empty())
        return;
    // Clearing keeps the capacity, so a later call with no more lines than before allocates
    // nothing here.
    vertices_.clear();
    for (const DebugLine& l : Debug::Lines()) {
        const Color& c = l.color;
        vertices_.push_back({l.start.x, l.start.y, l.start.z, c.r, c.g, c.b, c.a});
        vertices_.push_back({l.end.x, l.end.y, l.end.z, c.r, c.g, c.b, c.a});
    }
    shader_.Use();
    shader_.Set("u_viewProjection", viewProjection);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    // New storage for each draw lets the driver leave the previous contents to draws still in
    // progress.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(vertices_.size()));
    ++stats.drawCalls;
}

}  // namespace engine::gl
