#pragma once
// Every live component filed under its exact type, so that a lookup by type visits only the
// components of matching types instead of every object of every scene. Also keeps the version of
// the scene structure (components and objects coming and going, enabled, activated, started),
// by which the frame loop knows when its tick lists are out of date.
#include <cstddef>
#include <cstdint>
#include <typeindex>
#include <vector>

namespace engine {

class Component;

namespace detail {

using TypeTest = bool (*)(Component*);

class ComponentRegistry {
  public:
    static void Add(Component& component);
    static void Remove(Component& component);
    // Component lists by exact type; indices stay valid for the whole run.
    static std::size_t bucketCount();
    static const std::vector<Component*>& Bucket(std::size_t index);

    // Bumped by every change that can alter which components tick.
    static uint64_t structureVersion();
    static void StructureChanged();
    // Gives objects and components their place in creation order.
    static uint64_t NextOrder();

    // The components of these buckets in the loaded scenes (active first, then the surviving one),
    // in scene order and component order, skipping those destroyed or about to be, and inactive
    // ones unless asked; `firstOnly` stops at the first in that order.
    static void CollectLoaded(const std::vector<std::size_t>& buckets, bool includeInactive,
                              bool firstOnly, std::vector<Component*>& out);
};

// Which exact types pass a type test (a dynamic_cast), decided once per type, so that lookups by
// type never cast a component whose type does not match.
class TypeMatches {
  public:
    explicit TypeMatches(TypeTest test) : test_(test) {}
    // The buckets whose type passes, among those that hold or held a component.
    const std::vector<std::size_t>& Buckets();
    // Whether this live component's exact type passes.
    bool Includes(Component& component);

  private:
    enum Decision : std::uint8_t { kUnknown, kPasses, kFails };
    void Decide(std::size_t bucket, Component* sample);
    TypeTest test_;
    std::vector<Decision> decisions_;     // by bucket
    std::size_t seen_ = 0;                // buckets Buckets() has looked at so far
    std::vector<std::size_t> matching_;   // buckets whose type passes
    std::vector<std::size_t> undecided_;  // buckets that were empty when looked at
};

}  // namespace detail
}  // namespace engine
