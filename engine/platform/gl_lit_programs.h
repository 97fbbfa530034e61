#pragma once
// The lit program in variants, each without the work its draws do not need: shadow taps,
// lamps, the texture, the highlight, lighting itself. A software rasteriser runs both sides of
// every branch, so switching a part off with a uniform saves it nothing; leaving the part out
// of the program does. Each variant is built the first time a draw needs it.
#include <array>
#include <cstdint>
#include <memory>

#include "engine/platform/gl_shader.h"

namespace engine::gl {

namespace LitFeature {
inline constexpr unsigned kShadows = 1;      // the sun's shadow map is sampled
inline constexpr unsigned kLamps = 2;        // point and spot lights reach the draw
inline constexpr unsigned kTexture = 4;      // the material has a texture
inline constexpr unsigned kVertexColor = 8;  // the mesh's colours multiply the material's
inline constexpr unsigned kGlossy = 16;      // the material has a highlight
inline constexpr unsigned kUnlit = 32;       // colour as it is: no light, no shadow
inline constexpr unsigned kAll = 63;         // every bit above
}  // namespace LitFeature

// One built variant, and the camera pass whose uniforms it was last given.
struct LitProgram {
    Shader shader;
    uint32_t pass = 0;
};

class LitPrograms {
  public:
    static constexpr int kFogModes = 4;  // none, linear, exponential, squared

    // The variant with `features` and fog mode `fogMode`, built on first use; null (logged
    // once) if it does not build.
    LitProgram* Get(unsigned features, int fogMode);

  private:
    struct Slot {
        std::unique_ptr<LitProgram> program;
        bool failed = false;
    };
    static constexpr size_t kSlots = (LitFeature::kAll + 1) * kFogModes;

    LitProgram* Build(size_t slot, unsigned features, int fogMode);

    std::array<Slot, kSlots> slots_;
};

}  // namespace engine::gl
