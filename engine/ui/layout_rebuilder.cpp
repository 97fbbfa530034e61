/*
 * Lays out one UI subtree in a single pass over flat arrays. Collect walks the active objects once
 * and stores each as a Node holding ranges into shared element and controller lists. Rebuild then
 * runs the calculate and set steps by walking the nodes backwards or forwards, and finally copies
 * the placements into the Transforms. Everything lives in one static Pass, so passes do not nest,
 * and Find answers from the same nodes only while the layout steps run.
 */
#include "engine/ui/layout_rebuilder.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"

namespace engine::LayoutRebuilder {
namespace {

struct Node {
    GameObject* object;
    int parent;
    // Ranges of positions instead of pointers, because the lists can reallocate while the tree is
    // still being gathered.
    uint32_t elements_begin, elements_end;
    uint32_t controllers_begin, controllers_end;
    NodeInfo info;
};

// Kept between passes so that a warm pass allocates nothing.
struct Pass {
    std::vector<Node> nodes;  // parents before children
    std::vector<ILayoutElement*> elements;
    std::vector<ILayoutController*> controllers;
    std::vector<ILayoutController*> others;
    std::vector<Rect> rects;
    // Objects to their nodes: an open-addressed table in a reused vector, where a hash map
    // would allocate a node per element on every pass.
    std::vector<std::pair<const GameObject*, uint32_t>> index;
    // True only during the layout steps, when nodes, lists and index are complete; it turns away
    // nested rebuilds and opens Find.
    bool running = false;

    // The mask works as a modulo only while the table size is a power of two and not zero, which
    // BuildIndex ensures.
    size_t Slot(const GameObject* object) const {
        auto bits = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(object) >> 4);
        return static_cast<size_t>(bits * 0x9E3779B97F4A7C15ull) & (index.size() - 1);
    }
    void BuildIndex() {
        size_t capacity = 16;
        // Keeps the table at most half full: 20 nodes need 40 slots, so the capacity goes 16, 32,
        // 64. The free slots are what ends the probing here and in Lookup.
        while (capacity < 2 * nodes.size())
            capacity *= 2;
        index.assign(capacity, {nullptr, 0});
        for (size_t n = 0; n < nodes.size(); ++n) {
            size_t slot = Slot(nodes[n].object);
            while (index[slot].first)
                slot = (slot + 1) & (index.size() - 1);
            index[slot] = {nodes[n].object, static_cast<uint32_t>(n)};
        }
    }
    const Node* Lookup(const GameObject* object) const {
        if (index.empty())
            return nullptr;
        for (size_t slot = Slot(object); index[slot].first; slot = (slot + 1) & (index.size() - 1))
            if (index[slot].first == object)
                return &nodes[index[slot].second];
        return nullptr;
    }
};

Pass& Current() {
    static Pass pass;
    return pass;
}

// Gathers an active subtree; the caller knows the parent chain is active.
void Collect(Pass& pass, GameObject& object, int parent) {
    // Returning before the recursion leaves out the whole subtree, not just this object.
    if (!object.activeSelf() || object.IsPendingDestroy())
        return;
    Node node{&object, parent, 0, 0, 0, 0, {}};
    node.elements_begin = static_cast<uint32_t>(pass.elements.size());
    node.controllers_begin = static_cast<uint32_t>(pass.controllers.size());
    // One scratch list serves every level of the recursion; it is copied into controllers before
    // the children are visited, so they may overwrite it.
    pass.others.clear();
    for (const auto& c : object.components()) {
        Component* component = c.get();
        if (component->destroyed())
            continue;
        // Recorded ahead of the enabled check, so a disabled rectangle still takes part in
        // placement.
        if (auto* rt = ComponentCast<RectTransform>(component))
            node.info.rect = rt;
        if (!component->IsEnabled() || !component->awoken())
            continue;
        if (auto* element = ComponentCast<ILayoutElement>(component))
            pass.elements.push_back(element);
        if (auto* controller = ComponentCast<ILayoutController>(component)) {
            // An object sizes itself before it arranges its children.
            if (ComponentCast<ILayoutSelfController>(component))
                pass.controllers.push_back(controller);
            else
                pass.others.push_back(controller);
        }
        if (auto* layout = ComponentCast<LayoutElement>(component); layout && layout->ignoreLayout)
            node.info.ignoresLayout = true;
    }
    pass.controllers.insert(pass.controllers.end(), pass.others.begin(), pass.others.end());
    node.elements_end = static_cast<uint32_t>(pass.elements.size());
    node.controllers_end = static_cast<uint32_t>(pass.controllers.size());
    auto self = static_cast<int>(pass.nodes.size());
    // Pushed before its children, giving a parent a lower position than its descendants; both
    // walks and the final placement loop depend on this.
    pass.nodes.push_back(node);
    for (Transform* child : object.transform().children())
        Collect(pass, child->gameObject(), self);
}

template <typename Call>
void ChildrenFirst(Pass& pass, const Call& call) {
    // Reversed, the parents-first order has every child before its parent.
    for (auto node = pass.nodes.rbegin(); node != pass.nodes.rend(); ++node)
        for (uint32_t i = node->elements_begin; i < node->elements_end; ++i)
            call(*pass.elements[i]);
}

template <typename Call>
void ParentsFirst(Pass& pass, const Call& call) {
    for (const Node& node : pass.nodes)
        for (uint32_t i = node.controllers_begin; i < node.controllers_end; ++i)
            call(*pass.controllers[i]);
}

}  // namespace

void Rebuild(RectTransform& root) {
    Pass& pass = Current();
    // A call made from inside a layout step is dropped, not queued.
    if (pass.running || !root.gameObject().activeInHierarchy())
        return;
    pass.nodes.clear();
    pass.elements.clear();
    pass.controllers.clear();
    pass.index.clear();
    Collect(pass, root.gameObject(), -1);
    pass.BuildIndex();
    // The element list has stopped growing, so pointers into it now hold for the rest of the pass.
    for (Node& node : pass.nodes) {
        node.info.elements = pass.elements.data() + node.elements_begin;
        node.info.elementCount = node.elements_end - node.elements_begin;
    }

    pass.running = true;
    {
        // Setters called by the controllers change only the stored values while this lives; the
        // loop further down writes the Transforms.
        RectTransform::DeferredSync deferred;
        ChildrenFirst(pass, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); });
        ParentsFirst(pass, [](ILayoutController& c) { c.SetLayoutHorizontal(); });
        // Comes after the horizontal placement, so a height that depends on the width can use the
        // final one.
        ChildrenFirst(pass, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); });
        ParentsFirst(pass, [](ILayoutController& c) { c.SetLayoutVertical(); });
    }
    pass.running = false;

    // Placements into the Transforms, parents first, each child placed in its parent's rectangle
    // (an object without one passes its parent's on).
    pass.rects.resize(pass.nodes.size());
    for (size_t i = 0; i < pass.nodes.size(); ++i) {
        const Node& node = pass.nodes[i];
        // The root supplies the starting rectangle through rect(), as its parent is outside the
        // gathered nodes.
        if (node.parent < 0) {
            pass.rects[i] = root.rect();
            continue;
        }
        const Rect& parent = pass.rects[static_cast<size_t>(node.parent)];
        pass.rects[i] = parent;
        if (RectTransform* rt = node.info.rect) {
            rt->SyncTransformIn(parent);
            pass.rects[i] = rt->RectIn(parent);
        }
    }
    pass.nodes.clear();
    pass.index.clear();
}

bool Running() {
    return Current().running;
}

// The result points into the pass's nodes, which are cleared at the end of Rebuild, so it must not
// be kept.
const NodeInfo* Find(const GameObject& object) {
    Pass& pass = Current();
    if (!pass.running)
        return nullptr;
    const Node* node = pass.Lookup(&object);
    return node ? &node->info : nullptr;
}

}  // namespace engine::LayoutRebuilder
