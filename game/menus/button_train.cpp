/*
 * Carries out the choice of a train in the station menu. OnSelectTrain stores the name, moves the
 * mark, and at a station updates the convoy manager before it respawns the train, rebuilds the
 * wagon buttons and sets the departure state. All of this relies on the three references that
 * Start looks up. The button is handed to the departure button last, after the previous one has
 * been compared with it.
 */
#include "game/menus/button_train.h"

#include "engine/core/game_object.h"
#include "engine/prefs/preferences.h"
#include "game/menus/deppart_button.h"
#include "game/menus/main_menu_manager.h"
#include "game/menus/menu_controller.h"
#include "toolkit/pref_keys.h"
#include "toolkit/scene_names.h"

namespace railmoor {

ButtonTrain::ButtonTrain() {
    RegisterMethod(messages::kOnSelectTrain, [this] { OnSelectTrain(); });
}

void ButtonTrain::Start() {
    menuControlller = engine::FindObjectOfType<MenuController>();
    deppartButton = engine::FindObjectOfType<DeppartButton>(true);
    _menuManager = engine::FindObjectOfType<MainMenuManager>();
    // The selection mark starts on the train in use, which the stored convoys name.
    if (_menuManager)
        if (engine::Transform* mark = transform().Find(kSelectMark))
            mark->gameObject().SetActive(index == _menuManager->convoyManager.SelectedTrainIndex);
}

void ButtonTrain::OnSelectTrain() {
    // Refused before anything is written, so a press that comes too early or during ScroolDownOn
    // leaves the stored name, the marks and _scrolled as they were.
    if (!_menuManager || !menuControlller || !deppartButton || _menuManager->ScroolDownOn)
        return;
    using State = DeppartButton::departButtonState;
    // The chosen train and the convoy status reach the disk together.
    engine::prefs::Action slotChange;
    // Read before the name is overwritten; afterwards the comparison would always report the same
    // train.
    const std::string previous = engine::prefs::GetString(keys::kLastConvoy);
    const bool same = previous == trainName;
    engine::prefs::SetString(keys::kLastConvoy, trainName);

    const bool atStation = _menuManager->isInStation;
    // Each press at a station flips the panel: the first opens the wagon slots, the second closes
    // them. The branch near the end follows the flipped value.
    if (atStation)
        _scrolled = !_scrolled;
    indexSelected = index;

    // Clearing the marks of all siblings, this button's included, before lighting its own leaves a
    // single mark; children without one are skipped.
    if (engine::Transform* content = transform().parent())
        for (engine::Transform* child : content->children())
            if (engine::Transform* mark = child->Find(kSelectMark))
                mark->gameObject().SetActive(false);
    if (engine::Transform* mark = transform().Find(kSelectMark))
        mark->gameObject().SetActive(true);

    if (atStation) {
        // Must come before SelectedTrain() is asked for the convoy to spawn.
        _menuManager->convoyManager.SelectedTrainIndex = index;
        // Read before SetButonTrain below replaces the button; null means no train has been handed
        // over yet.
        const ButtonTrain* departed = deppartButton->thisButtonTrain;
        const bool departedWithThis = departed && departed->index == index;
        if (same) {
            // The same train again: free only once it has left a station and come back.
            deppartButton->SetState(!_menuManager->isFirstExec && departedWithThis ? State::OnResume
                                                                                   : State::OnPLay);
            engine::prefs::SetString(keys::kLastConvoy, previous);
        } else {
            // Only another train is respawned; the same one keeps its standing convoy.
            menuControlller->ToInstantiate(_menuManager->convoyManager.SelectedTrain(), false);
            deppartButton->SetState(departedWithThis ? State::OnResume : State::OnPLay);
        }
        _menuManager->InstatiateWagonButtons();
        if (_scrolled)
            _menuManager->OnScrollTrain();
        else
            _menuManager->OnReturnScrollTrain();
        deppartButton->CheckDeppartButton(deppartButton->State(), "");
    } else {
        deppartButton->errorToChange = true;
    }
    deppartButton->SetButonTrain(this);
    _menuManager->SaveConvoyStatus();
}

}  // namespace railmoor
