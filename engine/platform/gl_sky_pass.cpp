#include "engine/platform/gl_sky_pass.h"

#include "engine/platform/shader_sources.h"

namespace engine::gl {

SkyPass::~SkyPass() {
    if (vao_)
        glDeleteVertexArrays(1, &vao_);
}

bool SkyPass::Initialize() {
    glGenVertexArrays(1, &vao_);  // the triangle comes from the vertex index alone
    return shader_.Build("sky", shaders::kSkyVertex, shaders::kSkyFragment);
}

void SkyPass::Draw(const Matrix4x4& rotationOnly, const SceneLighting& l) {
    shader_.Use();
    shader_.Set("u_inverseViewProjection", rotationOnly.Inverse());
    shader_.Set("u_skyTop", l.skyTop);
    shader_.Set("u_skyHorizon", l.skyHorizon);
    shader_.Set("u_skyBottom", l.skyBottom);
    shader_.Set("u_sunDirection", l.sunDirection);
    shader_.Set("u_sunColor", l.sunColor);
    shader_.Set("u_sunCosine", l.sunCosine);
    shader_.Set("u_exposure", l.exposure);
    shader_.Set("u_fogMode", l.fogMode);
    shader_.Set("u_fogColor", l.fogColor);
    // On the far plane and behind whatever is drawn later; it writes no depth.
    glDepthMask(GL_FALSE);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
}

}  // namespace engine::gl
