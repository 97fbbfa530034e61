/*
 * Picks a shader variant by feature bits and fog mode and builds it from the shared sources on
 * first request. Get maps the pair to a slot and returns the program held there; Build fills the
 * slot or marks it failed, so a variant that does not build is tried once. The slots own the
 * programs, and callers get plain pointers.
 */
#include "engine/platform/gl_lit_programs.h"

#include <algorithm>
#include <string>

#include "engine/platform/shader_sources.h"

namespace engine::gl {
namespace {

// The `#define` lines that pick a variant, in front of both stages' sources.
std::string Defines(unsigned features, int fogMode) {
    static constexpr std::pair<unsigned, const char*> kNames[] = {
        {LitFeature::kShadows, "LIT_SHADOWS"}, {LitFeature::kLamps, "LIT_LAMPS"},
        {LitFeature::kTexture, "LIT_TEXTURE"}, {LitFeature::kVertexColor, "LIT_VERTEX_COLOR"},
        {LitFeature::kGlossy, "LIT_GLOSSY"},   {LitFeature::kUnlit, "LIT_UNLIT"},
    };
    std::string lines;
    for (const auto& [bit, name] : kNames)
        if (features & bit)
            lines += std::string("#define ") + name + "\n";
    return lines + "#define LIT_FOG_MODE " + std::to_string(fogMode) + "\n";
}

}  // namespace

LitProgram* LitPrograms::Get(unsigned features, int fogMode) {
    // The mask and the clamp keep the slot index inside slots_ for whatever values come in.
    features &= LitFeature::kAll;
    fogMode = std::clamp(fogMode, 0, kFogModes - 1);
    // Each fog mode has 64 slots in a row: mode 2 with features 5 lands on 2 * 64 + 5 = 133, and
    // the highest is 3 * 64 + 63 = 255.
    size_t slot = static_cast<size_t>(fogMode) * (LitFeature::kAll + 1) + features;
    if (slots_[slot].program)
        return slots_[slot].program.get();
    return slots_[slot].failed ? nullptr : Build(slot, features, fogMode);
}

LitProgram* LitPrograms::Build(size_t slot, unsigned features, int fogMode) {
    std::string defines = Defines(features, fogMode);
    auto program = std::make_unique<LitProgram>();
    std::string name = "lit " + std::to_string(features) + "/" + std::to_string(fogMode);
    if (!program->shader.Build(name, defines + std::string(shaders::kLitVertex),
                               defines + std::string(shaders::kLitFragment))) {
        slots_[slot].failed = true;  // Build has said why
        return nullptr;
    }
    slots_[slot].program = std::move(program);
    return slots_[slot].program.get();
}

}  // namespace engine::gl
