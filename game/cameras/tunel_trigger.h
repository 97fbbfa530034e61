#pragma once
// A trigger volume along a tunnel: while the locomotive is inside, the outside views give way to
// a close view behind the cab; on the way out the view from before comes back. The view-port,
// cab and far views are left alone.
#include <cstdint>

#include "engine/core/component.h"
#include "toolkit/scene_names.h"

namespace railmoor {

class TunelTrigger : public engine::Component {
  public:
    static constexpr const char* kLocomotiveTag = names::kLocomotiveTag;
    // The view when the locomotive went in.
    static inline int32_t lastCameraIndex = 0;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    bool WantsFixedUpdate() const override { return false; }

    // Views 2, 3 and 4 stay as they are in a tunnel.
    static bool KeptInTunnels(int32_t view) { return view >= 2 && view <= 4; }
};

}  // namespace railmoor
