/*
 * Redraws a row of lamps and a number from the fuel held in the wallet. Start draws once;
 * UpdateFuel clears the old lamps, reads and caps the amount, writes the text and then
 * instantiates the new lamps. Nothing here watches the wallet, so a later change shows after
 * another UpdateFuel call.
 */
#include "game/data/button_fuel.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/resources/templates.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "toolkit/nuv_billing.h"
#include "toolkit/nuv_tools.h"

namespace railmoor {

std::string ButtonFuel::AmountText(float fuel) {
    // Rounds down before clamping: 7.9 gives "7/10", while -0.5 becomes -1 and then 0.
    const int whole = static_cast<int>(std::clamp(std::floor(fuel), 0.0f, kMaxFuel));
    return std::to_string(whole) + "/" + std::to_string(static_cast<int>(kMaxFuel));
}

void ButtonFuel::Start() {
    UpdateFuel();
}

void ButtonFuel::UpdateFuel() {
    engine::Transform& gauge = rect ? rect->transform() : transform();
    // Copied first: destroying does not take the lamps out of the list before the frame ends.
    std::vector<engine::Transform*> lamps(gauge.children().begin(), gauge.children().end());
    for (size_t i = 1; i < lamps.size(); ++i)
        engine::Destroy(&lamps[i]->gameObject());

    // Without a wallet the old lamps are still removed and the text keeps its last value.
    NuvBilling* wallet = NuvTools::Billing();
    if (!wallet)
        return;
    float fuel = wallet->GetCurrencyAmount(NuvInAppsCurrencyName::FUEL);
    // The cap also bounds the loop below: i stays at 9 or less, inside `colors`.
    if (fuel > kMaxFuel) {
        wallet->SetCurrencyAmount(NuvInAppsCurrencyName::FUEL, kMaxFuel);
        fuel = kMaxFuel;
    }
    if (amountText)
        amountText->text = AmountText(fuel);
    for (int i = 0; static_cast<float>(i) < fuel; ++i) {
        engine::GameObject* lamp = engine::Templates::Instantiate(litPrefab, &gauge);
        if (!lamp)
            return;
        lamp->transform().SetLocalScale(engine::Vector3::one);
        // With the default layout, lamp 3 sits at x = -116.2 + 3 * 20.1 = -55.9.
        engine::RectTransform::Of(*lamp).SetAnchoredPosition(
            {startLitPosition.x + static_cast<float>(i) * litOffsetX, startLitPosition.y});
        if (chanceButtonColor)
            if (auto* picture = lamp->GetComponent<engine::Graphic>())
                picture->color = colors[static_cast<size_t>(i)];
    }
}

}  // namespace railmoor
