#pragma once
// How a surface is shaded. Held by value in each renderer: editing one object's material does
// not change another's.
#include <string>

#include "engine/math/color.h"
#include "engine/math/vector2.h"

namespace engine {

enum class BlendMode { Opaque, Alpha, Additive };

struct Material {
    Color color = Color::white;
    std::string texture;  // resource path of an image in assets/, empty for none
    Vector2 textureScale = Vector2::one;
    bool useVertexColor = false;  // multiplies the base colour by the mesh's colours
    BlendMode blend = BlendMode::Opaque;
    Color emission = Color::black;  // added after lighting: lamps, windows, the headlight glass
    bool unlit = false;             // colour as it is, no light or shadow (fog still applies)
    float smoothness = 0.2f;        // 0 matte .. 1 glossy highlight

    bool transparent() const { return blend != BlendMode::Opaque; }
};

}  // namespace engine
