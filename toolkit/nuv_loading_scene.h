#pragma once
// The loading scene every scene switch passes through.
#include <string>

#include "engine/core/component.h"

namespace railmoor {

class NuvLoadingScene : public engine::Component {
  public:
    // Scene loaded next; empty means the main scene (build index 2).
    static inline std::string nextSceneName;
    static inline bool showFeaturedGame = false;
};

}  // namespace railmoor
