#pragma once
// Collision layers are 0..31 (GameObject::layer); a layer mask has bit `layer` set for each
// layer it selects.
namespace engine {

inline constexpr int kLayerCount = 32;

namespace LayerMask {
// GetMask(10, 11) == (1 << 10) | (1 << 11).
template <typename... Layers>
constexpr int GetMask(Layers... layers) {
    return static_cast<int>((0u | ... | (1u << static_cast<unsigned>(layers))));
}
inline constexpr int kAllLayers = -1;
}  // namespace LayerMask

// A layer outside 0..31 counts as layer 0.
constexpr int ValidLayer(int layer) {
    return layer >= 0 && layer < kLayerCount ? layer : 0;
}
constexpr bool MaskHasLayer(int mask, int layer) {
    return (static_cast<unsigned>(mask) >> static_cast<unsigned>(ValidLayer(layer))) & 1u;
}

}  // namespace engine
