#pragma once
// A named object anywhere below a transform, depth first, the transform itself excluded: the
// parts that vehicle templates nest at varying depths (the mail hook's arm, the camera points).
#include <string_view>

namespace engine {
class Transform;
}

namespace railmoor {

engine::Transform* FindBelow(engine::Transform& parent, std::string_view name);

}  // namespace railmoor
