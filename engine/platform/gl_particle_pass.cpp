/*
 * Turns live particles into textured quads on the CPU and draws them blended, one draw call per
 * system. Initialize must succeed on a current context before Draw is called. Draw gathers the
 * systems that have particles, sorts them by distance, then rebuilds vertices_ and refills the one
 * vertex buffer for each in turn. At the end it sets blending off, depth writes on and culling on,
 * whatever they were before.
 */
#include "engine/platform/gl_particle_pass.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "engine/core/transform.h"
#include "engine/platform/gl_mesh_cache.h"
#include "engine/platform/shader_sources.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"

namespace engine::gl {

ParticlePass::~ParticlePass() {
    if (vao_)
        glDeleteVertexArrays(1, &vao_);
    if (buffer_)
        glDeleteBuffers(1, &buffer_);
}

bool ParticlePass::Initialize() {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &buffer_);
    glBindVertexArray(vao_);
    // The vertex array records the buffer bound at each glVertexAttribPointer call, so both must
    // be bound before the layout is set.
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    auto at = [](size_t offset) { return reinterpret_cast<const void*>(offset); };
    glEnableVertexAttribArray(kPosition);
    glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          at(offsetof(Vertex, position)));
    glEnableVertexAttribArray(kUv);
    glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, u)));
    glEnableVertexAttribArray(kColor);
    glVertexAttribPointer(kColor, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, r)));
    glBindVertexArray(0);
    return shader_.Build("particles", shaders::kParticleVertex, shaders::kParticleFragment);
}

void ParticlePass::Draw(const ViewInfo& view, const SceneLighting& lighting, TextureCache& textures,
                        RenderStats& stats) {
    std::vector<std::pair<float, ParticleSystem*>> systems;
    for (ParticleSystem* s : ParticleSystem::allSystems()) {
        s->CatchUp();  // the first frame drawn after a stretch of none
        // Counted after CatchUp, so any change it makes to the particles is seen. The distance is
        // to the system's own position: particles inside one system are not sorted against each
        // other.
        if (s->particleCount() > 0)
            systems.emplace_back(Vector3::Distance(s->transform().position(), view.position), s);
    }
    if (systems.empty())
        return;
    std::sort(systems.begin(), systems.end(),
              [](const auto& a, const auto& b) { return a.first > b.first; });

    shader_.Use();
    lighting.ApplyCommon(shader_);
    shader_.Set("u_viewProjection", view.viewProjection);
    shader_.Set("u_cameraPosition", view.position);
    shader_.Set("u_texture", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);
    // The array buffer binding is not part of the vertex array, so glBufferData below needs it
    // bound again.
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glEnable(GL_BLEND);
    // Quads write no depth, so one cannot hide another drawn after it.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    // Smoke and steam are lit by the sky and half the sun; sparks make their own light.
    Vector3 lit = lighting.ambientSky * 1.5f + lighting.sunColor * 0.6f;
    for (const auto& [distance, s] : systems) {
        Matrix4x4 to_world = s->simulationSpace == SimulationSpace::Local
                                 ? LocalToWorld(s->transform())
                                 : Matrix4x4::identity;
        vertices_.clear();
        for (const Particle& p : s->particles()) {
            Vector3 centre = to_world.MultiplyPoint3x4(p.position);
            float half = s->SizeOf(p) * 0.5f;
            Color c = s->ColorOf(p);
            Vector3 across = view.right * half, along = view.up * half;
            if (s->velocityStretch > 0) {
                // Long along the motion as it appears on screen, the size across it.
                Vector3 v = to_world.MultiplyVector(p.velocity);
                // Taking out the part of the velocity along the view leaves what lies in the
                // screen plane. If almost nothing is left, there is no usable direction and the
                // quad stays square.
                Vector3 seen = v - view.forward * Vector3::Dot(v, view.forward);
                if (seen.SqrMagnitude() > 1e-8f) {
                    Vector3 axis = seen.Normalized();
                    // With half 0.1, speed 5 and velocityStretch 0.04, along is 0.1 + 5 * 0.04 *
                    // 0.5 = 0.2 long, so the quad is 0.4 by 0.2.
                    along = axis * (half + v.Magnitude() * s->velocityStretch * 0.5f);
                    across = Vector3::Cross(view.forward, axis).Normalized() * half;
                }
            }
            const Vector3 corners[4] = {centre - across - along, centre - across + along,
                                        centre + across + along, centre + across - along};
            const float us[4] = {0, 0, 1, 1}, vs[4] = {0, 1, 1, 0};
            for (int k : {0, 1, 2, 0, 2, 3})
                vertices_.push_back({corners[k], us[k], vs[k], c.r, c.g, c.b, c.a});
        }
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                     vertices_.data(), GL_STREAM_DRAW);
        bool additive = s->blend == BlendMode::Additive;
        glBlendFunc(GL_SRC_ALPHA, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
        shader_.Set("u_light", additive ? Vector3::one : lit);
        // Get may upload a texture and bind it on unit 0, but it runs before this bind, which
        // therefore wins.
        glBindTexture(GL_TEXTURE_2D,
                      s->texture.empty() ? textures.softDot() : textures.Get(s->texture));
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
        ++stats.drawCalls;
        stats.triangles += static_cast<int>(vertices_.size() / 3);
        stats.particles += s->particleCount();
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
}

}  // namespace engine::gl
