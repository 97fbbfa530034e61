#pragma once
// A loaded scene: the objects it owns, in creation order.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class GameObject;
class Transform;

class Scene {
  public:
    // Out of line, where GameObject is complete (the object list is destroyed if this throws).
    Scene(std::string name, int build_index);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return build_index_; }

    GameObject* CreateObject(std::string name, Transform* parent = nullptr);
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    std::vector<GameObject*> RootObjects() const;
    // An object by name (first match) or by path "Root/Child/Grandchild".
    GameObject* Find(std::string_view name_or_path, bool include_inactive = false) const;

    // A live scene's objects receive their lifecycle calls; a scene still being built does not.
    bool live() const { return live_; }

  private:
    friend class Runtime;
    friend class GameObject;
    friend class Transform;
    friend void DontDestroyOnLoad(GameObject*);
    friend void DestroyImmediate(GameObject*);
    // Moves an object and its subtree into this scene.
    void Adopt(GameObject& root);
    std::unique_ptr<GameObject> Release(GameObject& object);
    void RemoveDestroyed();
    // The name index: each name's objects in creation order, kept as objects come, go, move
    // between scenes and are renamed, so a look-up by name costs what it finds.
    void Index(GameObject& object);
    void Unindex(GameObject& object, const std::string& name);
    const std::vector<GameObject*>* Named(std::string_view name) const;

    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const {
            return std::hash<std::string_view>{}(name);
        }
    };

    std::string name_;
    int build_index_;
    bool live_ = false;
    // Before the objects, so it outlives them while they are freed.
    std::unordered_map<std::string, std::vector<GameObject*>, NameHash, std::equal_to<>> by_name_;
    std::vector<std::unique_ptr<GameObject>> objects_;
};

// The active scene first, then the scene of objects that survive loads (a fixed pair, so that
// the lookups that walk them every frame allocate nothing).
std::array<Scene*, 2> LoadedScenes();

}  // namespace engine
