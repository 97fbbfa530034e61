#pragma once
// Runs the layout of a UI tree: horizontal sizes (children first), horizontal placement (parents
// first), then the same vertically; finally every Transform takes its element's placement.
// The tree's active objects and their enabled layout components are gathered once per pass,
// so that the many size queries of the pass do not search components again.
#include <cstddef>

namespace engine {

class GameObject;
class ILayoutElement;
class RectTransform;

namespace LayoutRebuilder {

void Rebuild(RectTransform& root);

// What the running pass knows of one object of its tree.
struct NodeInfo {
    RectTransform* rect = nullptr;
    ILayoutElement* const* elements = nullptr;
    size_t elementCount = 0;
    bool ignoresLayout = false;
};
// Whether a pass is running.
bool Running();
// The object's entry while a pass runs over its tree; null when it is not part of it (inactive,
// on its way out, elsewhere) or no pass runs.
const NodeInfo* Find(const GameObject& object);

}  // namespace LayoutRebuilder
}  // namespace engine
