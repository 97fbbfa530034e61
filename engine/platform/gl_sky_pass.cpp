#include "engine/platform/gl_sky_pass.h"

#include "engine/platform/shader_sources.h"
#include "engine/render/cloud_noise.h"

namespace engine::gl {
namespace {

constexpr GLint kCloudUnit = 2;

GLuint UploadCloudNoise() {
    const std::vector<uint8_t> texels = CloudNoise(kCloudNoiseSize);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kCloudNoiseSize, kCloudNoiseSize, 0, GL_RED,
                 GL_UNSIGNED_BYTE, texels.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glBindTexture(GL_TEXTURE_2D, 0);
    return texture;
}

}  // namespace

SkyPass::~SkyPass() {
    if (vao_)
        glDeleteVertexArrays(1, &vao_);
    if (cloud_noise_)
        glDeleteTextures(1, &cloud_noise_);
}

bool SkyPass::Initialize() {
    glGenVertexArrays(1, &vao_);  // the triangle comes from the vertex index alone
    return shader_.Build("sky", shaders::kSkyVertex, shaders::kSkyFragment);
}

void SkyPass::Draw(const Matrix4x4& rotationOnly, const SceneLighting& l) {
    // Made for the first sky drawn rather than at start-up: the loading screen shows no sky,
    // and the noise with its mipmaps (on a software renderer, a shader compiled to make them)
    // took a quarter of a second before the first frame.
    if (!cloud_noise_)
        cloud_noise_ = UploadCloudNoise();
    shader_.Use();
    shader_.Set("u_inverseViewProjection", rotationOnly.Inverse());
    shader_.Set("u_skyTop", l.skyTop);
    shader_.Set("u_skyHorizon", l.skyHorizon);
    shader_.Set("u_skyBottom", l.skyBottom);
    shader_.Set("u_sunDirection", l.discDirection);
    shader_.Set("u_sunColor", l.discColor);
    shader_.Set("u_sunCosine", l.sunCosine);
    shader_.Set("u_moonDirection", l.moonDirection);
    shader_.Set("u_moonColor", l.moonColor);
    shader_.Set("u_moonCosine", l.moonCosine);
    shader_.Set("u_stars", l.stars);
    shader_.Set("u_clouds", l.clouds);
    shader_.Set("u_cloudLit", l.cloudLit);
    shader_.Set("u_cloudShade", l.cloudShade);
    shader_.Set("u_cloudDrift", l.cloudDrift);
    shader_.Set("u_cloudNoise", kCloudUnit);
    glActiveTexture(GL_TEXTURE0 + kCloudUnit);
    glBindTexture(GL_TEXTURE_2D, cloud_noise_);
    glActiveTexture(GL_TEXTURE0);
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
