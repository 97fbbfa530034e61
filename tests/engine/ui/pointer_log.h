/*
 * Gives the UI tests two ways to observe delivery. One component turns each pointer callback into
 * a "label:event" line in a vector owned by the test, so several logs sharing that vector show the
 * order of calls between them. The other raises a count when its registered method name is called.
 */
#pragma once
// A component that writes the pointer events it receives into a shared journal.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/event_data.h"
#include "engine/ui/event_handlers.h"

namespace ui_testing {

class PointerLog : public engine::Component,
                   public engine::IPointerEnterHandler,
                   public engine::IPointerExitHandler,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler,
                   public engine::IPointerClickHandler {
  public:
    // Only the address of the journal is kept, so the caller must keep the vector alive while
    // events can arrive.
    PointerLog(std::string label, std::vector<std::string>& journal)
        : label_(std::move(label)), journal_(&journal) {}
    void OnPointerEnter(engine::PointerEventData&) override { Note("enter"); }
    void OnPointerExit(engine::PointerEventData&) override { Note("exit"); }
    void OnPointerDown(engine::PointerEventData&) override { Note("down"); }
    void OnPointerUp(engine::PointerEventData&) override { Note("up"); }
    void OnPointerClick(engine::PointerEventData& data) override {
        // The count becomes part of the line, so a second click in a row reads "card:click2".
        Note("click" + std::to_string(data.clickCount));
    }

  private:
    void Note(const std::string& what) { journal_->push_back(label_ + ":" + what); }
    std::string label_;
    std::vector<std::string>* journal_;
};

// Counts the calls of a method reached by name.
class MessageCounter : public engine::Component {
  public:
    explicit MessageCounter(const std::string& method) {
        RegisterMethod(method, [this] { ++count; });
    }
    // Nothing here sets it back to zero, so tests compare running totals.
    int count = 0;
};

}  // namespace ui_testing
