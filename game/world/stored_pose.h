#pragma once
// A local pose (position and Euler angles) kept in the preferences store under six keys, for
// the capture tools: loaded when a tool starts, written back as the pose changes, so that a
// pose adjusted while the game runs comes back on the next run. Keys that are absent take the
// authored pose (and store it) instead of zeros. Two live poses of one owner name would write
// over each other every frame: the later one is warned about and keyed by a numbered name.
#include <string>

#include "engine/math/vector3.h"

namespace railmoor {

class StoredPose {
  public:
    StoredPose() = default;
    ~StoredPose();
    StoredPose(const StoredPose&) = delete;
    StoredPose& operator=(const StoredPose&) = delete;

    // Claims `owner` ("" for the screenshot camera's bare keys) and reads the pose; each value
    // whose key is absent keeps the given one, which is then stored.
    void Load(const std::string& owner, engine::Vector3& position, engine::Vector3& rotation);
    // Writes the values that differ from the stored ones.
    void Save(const engine::Vector3& position, const engine::Vector3& rotation);
    const std::string& owner() const { return owner_; }

  private:
    void Release();
    std::string owner_;
    std::string keys_[6];
    bool claimed_ = false;
};

}  // namespace railmoor
