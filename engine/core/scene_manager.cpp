// The SceneManager facade over the current runtime.
#include "engine/core/scene_manager.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace engine {

namespace SceneManager {

// Name and steps are moved on, not copied; the caller gives up its strings and closures.
void Register(std::string name, int build_index, std::vector<SceneStep> steps) {
    Runtime::Current().RegisterScene(std::move(name), build_index, std::move(steps));
}

// The build becomes a list of one step, so even an asynchronous load builds such a scene in a
// single frame. Split the work and use the list form to spread it.
void Register(std::string name, int build_index, SceneStep build) {
    Register(std::move(name), build_index, std::vector<SceneStep>{std::move(build)});
}

bool IsRegistered(std::string_view name) {
    return Runtime::Current().IsSceneRegistered(name);
}
std::string NameOfBuildIndex(int build_index) {
    return Runtime::Current().SceneNameOf(build_index);
}
void LoadScene(std::string_view name) {
    Runtime::Current().RequestLoad(name);
}

// The index serves only to find the name; loading itself goes by name. An empty name means that no
// scene has this index, and then nothing is requested.
void LoadScene(int build_index) {
    std::string name = NameOfBuildIndex(build_index);
    if (name.empty()) {
        log::Error("Scene with build index " + std::to_string(build_index) + " couldn't be loaded");
        return;
    }
    LoadScene(name);
}

std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name) {
    return Runtime::Current().RequestLoadAsync(name);
}

// Resolves the index first, so both asynchronous forms end in the same request by name.
std::shared_ptr<AsyncOperation> LoadSceneAsync(int build_index) {
    return LoadSceneAsync(NameOfBuildIndex(build_index));
}

Scene& GetActiveScene() {
    return Runtime::Current().activeScene();
}
int sceneCount() {
    return Runtime::Current().loadPending() ? 2 : 1;
}
Event<Scene&, LoadSceneMode>& sceneLoaded() {
    return Runtime::Current().sceneLoaded();
}

}  // namespace SceneManager

}  // namespace engine
