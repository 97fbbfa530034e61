#pragma once
// Whether a remembered object pointer still names an object of a loaded scene. UI wiring keeps
// plain pointers to targets that the game may destroy; this check runs before each use.
namespace engine {

class GameObject;

bool IsLiveObject(const GameObject* object);

}  // namespace engine
