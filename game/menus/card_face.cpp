/*
 * Writes to the parts of a card through child names, looked up on each call, so a card lacking a
 * part simply goes without it. The object owns nothing and is cheap to create on the spot, but
 * must not outlive the card it refers to.
 */
#include "game/menus/card_face.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/menus/icon_repository.h"

namespace railmoor {

engine::Text* CardFace::Child(std::string_view name) const {
    engine::Transform* child = card_.transform().Find(name);
    return child ? child->gameObject().GetComponent<engine::Text>() : nullptr;
}

void CardFace::SetText(std::string_view child, const std::string& text) const {
    if (engine::Text* label = Child(child))
        label->text = text;
}

void CardFace::SetIcon(Wagon::CargoType cargo) const {
    if (!icon_)
        return;
    const auto* repository = card_.GetComponentInParent<IconRepository>();
    // Without a repository above the card the sprite is cleared, so the icon of an earlier cargo
    // does not linger.
    icon_->sprite = repository ? repository->Icon(cargo) : nullptr;
}

void CardFace::ShowLocked(int playerLevel) const {
    engine::Transform* locked = card_.transform().Find(kLocked);
    if (!locked)
        return;
    locked->gameObject().SetActive(true);
    // The label is the overlay's first child, whatever its name; without one the overlay still
    // shows, just with its text unchanged.
    if (locked->childCount() > 0)
        if (auto* text = locked->GetChild(0)->gameObject().GetComponent<engine::Text>())
            text->text = "UNLOCK ON \n LEVEL " + std::to_string(playerLevel) + ".";
}

void CardFace::HideLocked() const {
    if (engine::Transform* locked = card_.transform().Find(kLocked))
        locked->gameObject().SetActive(false);
}

}  // namespace railmoor
