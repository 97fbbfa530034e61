#pragma once
// Binds pointer events of its object to listeners and to named messages: the scene's way to wire
// "pointer down on this button calls OnPointerDown on that object". Like any drag handler it
// takes the drags that start on it.
#include <array>

#include "engine/core/component.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/ui_event.h"

namespace engine {

class EventTrigger : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IScrollHandler {
  public:
    enum class Type {
        PointerEnter,
        PointerExit,
        PointerDown,
        PointerUp,
        PointerClick,
        BeginDrag,
        Drag,
        EndDrag,
        Scroll
    };

    UiEvent<PointerEventData&>& On(Type type) { return events_[static_cast<size_t>(type)]; }

    void OnPointerEnter(PointerEventData& data) override { Raise(Type::PointerEnter, data); }
    void OnPointerExit(PointerEventData& data) override { Raise(Type::PointerExit, data); }
    void OnPointerDown(PointerEventData& data) override { Raise(Type::PointerDown, data); }
    void OnPointerUp(PointerEventData& data) override { Raise(Type::PointerUp, data); }
    void OnPointerClick(PointerEventData& data) override { Raise(Type::PointerClick, data); }
    void OnBeginDrag(PointerEventData& data) override { Raise(Type::BeginDrag, data); }
    void OnDrag(PointerEventData& data) override { Raise(Type::Drag, data); }
    void OnEndDrag(PointerEventData& data) override { Raise(Type::EndDrag, data); }
    void OnScroll(PointerEventData& data) override { Raise(Type::Scroll, data); }
    bool WantsFixedUpdate() const override { return false; }

  private:
    void Raise(Type type, PointerEventData& data) { On(type).Invoke(data); }
    std::array<UiEvent<PointerEventData&>, 9> events_;
};

}  // namespace engine
