#pragma once
// The parts every card of the station detail panel shares: its texts looked up by child name,
// its cargo icon, and the "Locked" overlay that tells from which level a slot opens.
#include <string>
#include <string_view>

#include "game/data/wagon.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace railmoor {

class CardFace {
  public:
    static constexpr const char* kLocked = "Locked";

    CardFace(engine::GameObject& card, engine::Image* icon) : card_(card), icon_(icon) {}

    // The text of the child of that name; writing to a missing child does nothing.
    void SetText(std::string_view child, const std::string& text) const;
    void SetIcon(Wagon::CargoType cargo) const;
    // Shows "Locked" with "UNLOCK ON \n LEVEL n." (the player's level number).
    void ShowLocked(int playerLevel) const;
    void HideLocked() const;

  private:
    engine::Text* Child(std::string_view name) const;

    engine::GameObject& card_;
    engine::Image* icon_;
};

}  // namespace railmoor
