#pragma once
// A push button: a press and release on it (without dragging away) raises onClick, whose
// listeners run and whose named messages go to their target objects.
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
  public:
    UiEvent<> onClick;

    void OnPointerClick(PointerEventData& data) override;
};

}  // namespace engine
