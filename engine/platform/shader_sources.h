#pragma once
// GLSL bodies of the renderer's programs, without the version line (see gl_shader.h).
#include <string_view>

namespace engine::shaders {

extern const std::string_view kLitVertex;
extern const std::string_view kLitFragment;
extern const std::string_view kDepthVertex;
extern const std::string_view kDepthFragment;
extern const std::string_view kSkyVertex;
extern const std::string_view kSkyFragment;
extern const std::string_view kParticleVertex;
extern const std::string_view kParticleFragment;
extern const std::string_view kLineVertex;
extern const std::string_view kLineFragment;

}  // namespace engine::shaders
