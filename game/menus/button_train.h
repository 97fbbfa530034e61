#pragma once
// One train of the station menu's carousel. A press at a station selects the train (respawning
// the convoy when it is another one), opens or closes its wagon slots and decides whether the
// next departure costs fuel; a press on the road only moves the selection mark and is refused at
// the next departure.
#include <cstdint>
#include <string>

#include "engine/core/component.h"

namespace railmoor {

class DeppartButton;
class MainMenuManager;
class MenuController;

class ButtonTrain : public engine::Component {
  public:
    static constexpr const char* kSelectMark = "Select";

    // Index of the train button pressed last.
    static inline int32_t indexSelected = 0;
    // Position of the button = index of its train in the convoy manager's list.
    int32_t index = 0;
    // Short name as stored under "LASTCONVOY" ("LS08").
    std::string trainName;
    // The train's wagon panel is open.
    bool _scrolled = false;
    MenuController* menuControlller = nullptr;
    DeppartButton* deppartButton = nullptr;
    MainMenuManager* _menuManager = nullptr;

    ButtonTrain();
    void Start() override;
    bool WantsFixedUpdate() const override { return false; }

    void OnSelectTrain();
};

}  // namespace railmoor
