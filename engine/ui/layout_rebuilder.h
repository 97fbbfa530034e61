#pragma once
// Runs the layout of a UI tree: horizontal sizes (children first), horizontal placement (parents
// first), then the same vertically; finally every Transform takes its element's placement.
namespace engine {

class RectTransform;

namespace LayoutRebuilder {
void Rebuild(RectTransform& root);
}

}  // namespace engine
