#include "engine/ui/layout_rebuilder.h"

#include "engine/core/game_object.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"

namespace engine::LayoutRebuilder {
namespace {

bool TakesPart(const GameObject& object) {
    return object.activeInHierarchy() && !object.IsPendingDestroy();
}

// Calls `call` on each enabled component of the object that implements Interface.
template <typename Interface, typename Call>
void ForEachEnabled(GameObject& object, const Call& call) {
    const auto& components = object.components();
    for (size_t i = 0; i < components.size(); ++i) {
        Component* component = components[i].get();
        if (auto* found = dynamic_cast<Interface*>(component);
            found && component->IsActiveAndEnabled())
            call(*found);
    }
}

template <typename Call>
void ChildrenFirst(GameObject& object, const Call& call) {
    if (!TakesPart(object))
        return;
    for (Transform* child : object.transform().children())
        ChildrenFirst(child->gameObject(), call);
    ForEachEnabled<ILayoutElement>(object, call);
}

template <typename Call>
void ParentsFirst(GameObject& object, const Call& call) {
    if (!TakesPart(object))
        return;
    // An object sizes itself before it arranges its children.
    ForEachEnabled<ILayoutSelfController>(object, call);
    ForEachEnabled<ILayoutController>(object, [&call](ILayoutController& c) {
        if (!dynamic_cast<ILayoutSelfController*>(&c))
            call(c);
    });
    for (Transform* child : object.transform().children())
        ParentsFirst(child->gameObject(), call);
}

void SyncTree(GameObject& object) {
    if (auto* rt = object.GetComponent<RectTransform>())
        rt->SyncTransform();
    for (Transform* child : object.transform().children())
        SyncTree(child->gameObject());
}

}  // namespace

void Rebuild(RectTransform& root) {
    GameObject& top = root.gameObject();
    ChildrenFirst(top, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); });
    ParentsFirst(top, [](ILayoutController& c) { c.SetLayoutHorizontal(); });
    ChildrenFirst(top, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); });
    ParentsFirst(top, [](ILayoutController& c) { c.SetLayoutVertical(); });
    SyncTree(top);
}

}  // namespace engine::LayoutRebuilder
