#pragma once
// The row of train cards along the bottom of a menu: one card per train (its
// traction badge, caption, kind and wagon count, and a selection mark), in a horizontal scroll
// view with arrows at its ends. The station HUD and the mission menu each put their own button
// logic on the cards.
#include <span>
#include <string>
#include <vector>

#include "content/free_play/train_roster.h"
#include "engine/math/vector2.h"

namespace engine {
class GameObject;
class ScrollRect;
}  // namespace engine

namespace railmoor {

inline constexpr engine::Vector2 kTrainCardSize{300, 210};
inline constexpr float kTrainCardGap = 16;

struct TrainCarousel {
    engine::GameObject* scroll = nullptr;   // "TrainScroll", filling its parent
    engine::GameObject* content = nullptr;  // "TrainScrollContent", the cards in roster order
    std::vector<engine::GameObject*> cards;
};

// One card per train in the order given, named "Train" + short name; their child `selectMark` is
// shown on the card at `selectedIndex` only (none for -1). Each card has an engine::Button on
// its face.
TrainCarousel BuildTrainCarousel(engine::GameObject& parent, std::span<const RosterEntry> trains,
                                 const std::string& selectMark, int selectedIndex);

}  // namespace railmoor
