#pragma once
// Object templates: a resource path names a builder that fills a fresh object with children and
// components. An instance is built whole before any of its components wakes.
#include <functional>
#include <string>
#include <string_view>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {

class GameObject;
class Transform;

using TemplateBuilder = std::function<void(GameObject& root)>;

namespace Templates {

void Register(std::string resource_path, TemplateBuilder builder);
bool Exists(std::string_view resource_path);
// The instance's root is named after the path's last segment. An unknown path logs an error and
// returns null.
GameObject* Instantiate(std::string_view resource_path, Transform* parent = nullptr);
GameObject* Instantiate(std::string_view resource_path, const Vector3& position,
                        const Quaternion& rotation, Transform* parent = nullptr);

}  // namespace Templates
}  // namespace engine
