#pragma once
// The enabled components of one kind, kept by their OnEnable/OnDisable so that the renderer
// does not search the scene every frame. Order: the order in which they were enabled.
#include <algorithm>
#include <vector>

namespace engine {

template <typename T>
class Registry {
  public:
    static const std::vector<T*>& All() { return List(); }
    static void Add(T* item) { List().push_back(item); }
    static void Remove(T* item) { std::erase(List(), item); }
    static bool Contains(const T* item) {
        return std::find(List().begin(), List().end(), item) != List().end();
    }

  private:
    static std::vector<T*>& List() {
        static std::vector<T*> items;
        return items;
    }
};

}  // namespace engine
