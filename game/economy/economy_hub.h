#pragma once
// What the economy model needs of the minimap menu hub: the player's message box, the
// cash-register sound, the economy holder it created, and its market-update event. The minimap
// menu hub derives from this; a city finds it among the scene's components when it is built.
// Without one (headless tools), cities show no messages, play no sound and do not save.
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace railmoor {

class MiniMapTrainManager;

class EconomyHub : public engine::Component {
  public:
    // The holder this hub created; null while the holder is still being built.
    virtual MiniMapTrainManager* EconomyHolder() = 0;
    // The sliding message box.
    virtual void OnNoMoneyMessage(const std::string& text) = 0;
    virtual void PlayCashRegister() = 0;
    // Raised to bring every production's stock up to date.
    virtual engine::Event<>& MarketUpdateEvent() = 0;
};

}  // namespace railmoor
