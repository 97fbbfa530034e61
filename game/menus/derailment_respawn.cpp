/*
 * Carries a derailment from the drop of the convoy to its return at a station. The handler
 * installed on the locomotive throws the wreck and gives it a callback, through which
 * RespawnAtStation later restores the convoy and the station HUD.
 */
#include "game/menus/derailment_respawn.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/cameras/wreck_view.h"
#include "game/menus/main_menu_manager.h"
#include "game/menus/menu_controller.h"
#include "game/menus/mini_map_menu_manager.h"
#include "game/track/convoy_wreck.h"
#include "game/track/vort_train_engine.h"

namespace railmoor {

void InstallDerailment(VortTrainEngine& locomotive, MenuController& menuController) {
    // The controller is captured by address, so it must outlive this handler and the wreck's
    // callback.
    locomotive.onDropConvoy = [controller = &menuController](VortTrainEngine& engine,
                                                             engine::GameObject& origin) {
        engine::Transform* root = engine.transform().parent();
        engine::GameObject& holder = root ? root->gameObject() : engine.gameObject();
        auto* wreck = holder.AddComponent<ConvoyWreck>();
        // Copied into the callback, so the respawn needs nothing from the derailed locomotive.
        const auto station = static_cast<Cities>(engine.LastStation);
        // Set before Throw(), so the wreck has its way back from the start.
        wreck->respawn = [controller, station] { RespawnAtStation(*controller, station); };
        wreck->Throw(engine, origin);
        // The wreck fills the screen alone: no driving controls until the respawn's station HUD.
        WreckView::Show(engine);
        if (VortTrainEngine::gameHUD)
            VortTrainEngine::gameHUD->SetActive(false);
        engine::log::Info("Derailed: respawn at " + std::string(ToString(station)) + " in " +
                          std::to_string(static_cast<int>(ConvoyWreck::kRespawnDelay)) + " s");
    };
}

void RespawnAtStation(MenuController& menuController, Cities station) {
    menuController.ChangeStation(station);
    // Asked only after ChangeStation(), so the station goes to the locomotive in place by then.
    if (VortTrainEngine* fresh = menuController.Locomotive()) {
        fresh->LastStation = static_cast<int32_t>(station);
        // With this set, CargoStation::StandingCity() answers with the station at its first test.
        fresh->cityIndex = static_cast<int32_t>(station);
    }
    if (menuController.mainMenuHUD)
        menuController.mainMenuHUD->SetActive(true);
    if (VortTrainEngine::gameHUD)
        VortTrainEngine::gameHUD->SetActive(false);
    if (MainMenuManager* hub = menuController.menuManager()) {
        // CargoStation::ConvoyStandsAt() is false while this flag is off.
        hub->isInStation = true;
        if (hub->miniMapMenuManager)
            hub->miniMapMenuManager->LastStation = static_cast<int32_t>(station);
    }
}

}  // namespace railmoor
