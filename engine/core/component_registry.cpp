/*
 * Files components by exact type and answers type lookups from those lists. Add and Remove keep
 * the buckets dense and bump the structure version. TypeMatches runs its test once per bucket and
 * remembers the answer, and CollectLoaded then walks the matching buckets and sorts what it finds.
 * A bucket is never removed, even when empty, so its index can be stored in components and in
 * TypeMatches.
 */
#include "engine/core/component_registry.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"

namespace engine::detail {
namespace {

struct State {
    std::unordered_map<std::type_index, size_t> index;
    std::vector<std::vector<Component*>> buckets;
    uint64_t version = 1;
    uint64_t order = 0;
};
State& Get() {
    static State state;
    return state;
}

}  // namespace

void ComponentRegistry::Add(Component& component) {
    State& s = Get();
    // typeid gives the exact type only once the object is fully constructed, so this must not be
    // called from a base class constructor. A new type gets the next free index, which is the
    // current bucket count.
    auto [it, added] = s.index.try_emplace(std::type_index(typeid(component)), s.buckets.size());
    if (added)
        s.buckets.emplace_back();
    std::vector<Component*>& bucket = s.buckets[it->second];
    component.registry_bucket_ = it->second;
    component.registry_slot_ = bucket.size();
    bucket.push_back(&component);
    ++s.version;
}

void ComponentRegistry::Remove(Component& component) {
    if (component.registry_bucket_ == Component::kUnregistered)
        return;
    State& s = Get();
    std::vector<Component*>& bucket = s.buckets[component.registry_bucket_];
    // Swap with the last so that removal costs the same whatever the bucket's size.
    Component* last = bucket.back();
    // With slots A, B, C, removing A puts C in slot 0 and tells C so. If the component is itself
    // the last, these lines change nothing and the pop removes it. Order within a bucket is
    // therefore not creation order.
    bucket[component.registry_slot_] = last;
    last->registry_slot_ = component.registry_slot_;
    bucket.pop_back();
    component.registry_bucket_ = Component::kUnregistered;
    ++s.version;
}

size_t ComponentRegistry::bucketCount() {
    return Get().buckets.size();
}

const std::vector<Component*>& ComponentRegistry::Bucket(size_t index) {
    return Get().buckets[index];
}

uint64_t ComponentRegistry::structureVersion() {
    return Get().version;
}

void ComponentRegistry::StructureChanged() {
    ++Get().version;
}

uint64_t ComponentRegistry::NextOrder() {
    return ++Get().order;
}

void TypeMatches::Decide(size_t bucket, Component* sample) {
    // Grows to cover all present buckets, with the new entries undecided.
    if (decisions_.size() <= bucket)
        decisions_.resize(ComponentRegistry::bucketCount(), kUnknown);
    const bool passes = test_(sample);
    decisions_[bucket] = passes ? kPasses : kFails;
    if (passes)
        matching_.push_back(bucket);
}

bool TypeMatches::Includes(Component& component) {
    const size_t bucket = component.registry_bucket_;
    // An unregistered component has no bucket to remember an answer for, so it is tested directly.
    if (bucket == Component::kUnregistered)
        return test_(&component);
    if (bucket >= decisions_.size() || decisions_[bucket] == kUnknown)
        Decide(bucket, &component);
    return decisions_[bucket] == kPasses;
}

const std::vector<size_t>& TypeMatches::Buckets() {
    // Queues only the buckets created since the last call, so repeated lookups do not go over the
    // old ones again.
    for (size_t count = ComponentRegistry::bucketCount(); seen_ < count; ++seen_)
        undecided_.push_back(seen_);
    std::erase_if(undecided_, [this](size_t bucket) {
        // Includes may have decided this bucket already and added it to the matches; deciding it
        // again would list it twice.
        if (bucket < decisions_.size() && decisions_[bucket] != kUnknown)
            return true;
        const std::vector<Component*>& members = ComponentRegistry::Bucket(bucket);
        // The test needs a live object, so an empty bucket stays queued until a later call finds a
        // member.
        if (members.empty())
            return false;
        Decide(bucket, members.front());
        return true;
    });
    return matching_;
}

void ComponentRegistry::CollectLoaded(const std::vector<size_t>& buckets, bool includeInactive,
                                      bool firstOnly, std::vector<Component*>& out) {
    out.clear();
    Runtime& runtime = Runtime::Current();
    const Scene* active = &runtime.activeScene();
    const Scene* persistent = &runtime.persistentScene();
    // Compared field by field from the top: scene first, then the object's order, then the
    // component's. The active scene's 0 sorts before the persistent scene's 1.
    struct Key {
        int scene;
        uint64_t object, component;
        auto operator<=>(const Key&) const = default;
    };
    auto key = [active](const Component* c) {
        const GameObject& o = c->gameObject();
        return Key{&o.scene() == active ? 0 : 1, o.order_, c->order_};
    };
    auto wanted = [&](const Component* c) {
        const GameObject& o = c->gameObject();
        if (c->destroyed() || o.IsPendingDestroy())
            return false;
        if (&o.scene() != active && &o.scene() != persistent)
            return false;
        return includeInactive || o.activeInHierarchy();
    };
    // With firstOnly, one pass keeps the smallest key and avoids the sort. Every bucket must still
    // be visited, as bucket order says nothing about scene order.
    Component* first = nullptr;
    for (size_t bucket : buckets) {
        for (Component* c : ComponentRegistry::Bucket(bucket)) {
            if (!wanted(c))
                continue;
            if (!firstOnly)
                out.push_back(c);
            else if (!first || key(c) < key(first))
                first = c;
        }
    }
    if (first)
        out.push_back(first);
    else
        std::sort(out.begin(), out.end(),
                  [&](const Component* a, const Component* b) { return key(a) < key(b); });
}

}  // namespace engine::detail
