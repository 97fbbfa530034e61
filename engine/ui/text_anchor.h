#pragma once
// Where content sits inside a box: text in its rectangle, children in a layout group.
namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// 0, 0.5 or 1: left to right for axis 0, top to bottom for axis 1.
constexpr float AlignmentOnAxis(TextAnchor anchor, int axis) {
    int index = static_cast<int>(anchor);
    return static_cast<float>(axis == 0 ? index % 3 : index / 3) * 0.5f;
}

}  // namespace engine
