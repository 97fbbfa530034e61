/*
 * Passes the press to whichever locomotive the scene holds at that moment; without one the touch
 * does nothing.
 */
#include "game/track/game_hud_slider_event_handler.h"

#include "game/track/hud_button_support.h"

namespace railmoor {

void GameHUDSliderEventHandler::OnPointerDown(engine::PointerEventData&) {
    if (VortTrainEngine* locomotive = hud::CurrentLocomotive())
        locomotive->OnSliderMouseDownHandler();
}

}  // namespace railmoor
