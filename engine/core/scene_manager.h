#pragma once
// Scenes registered by name and build index, loaded at the end of the frame or step by step
// over several frames with progress.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"

namespace engine {

class Scene;

// One piece of building a scene; an asynchronous load runs one piece per frame.
using SceneStep = std::function<void(Scene&)>;

class AsyncOperation {
  public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    // While false the built scene waits (progress 0.9) and is not activated.
    bool allowSceneActivation = true;

  private:
    friend class Runtime;
    float progress_ = 0;
    bool done_ = false;
};

enum class LoadSceneMode { Single, Additive };

namespace SceneManager {

void Register(std::string name, int build_index, std::vector<SceneStep> steps);
void Register(std::string name, int build_index, SceneStep build);
bool IsRegistered(std::string_view name);
std::string NameOfBuildIndex(int build_index);

// Replaces the loaded scenes (all but the surviving objects) at the end of this frame.
// An unknown scene logs an error and changes nothing.
void LoadScene(std::string_view name);
void LoadScene(int build_index);
std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
std::shared_ptr<AsyncOperation> LoadSceneAsync(int build_index);

Scene& GetActiveScene();
// Scenes loaded or being loaded, not counting the one of objects that survive loads: 1, or 2
// while a load is under way.
int sceneCount();
// Raised after a scene's objects have woken, before any of them starts.
Event<Scene&, LoadSceneMode>& sceneLoaded();

}  // namespace SceneManager
}  // namespace engine
