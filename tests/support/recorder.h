/*
 * Logs lifecycle callbacks as "label:Callback" lines. Recorders that share one journal leave their
 * lines in call order, so a test can compare order across components as well as count calls.
 */
#pragma once
// A component that writes every lifecycle callback it receives into a shared journal.
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace testing_support {

class Recorder : public engine::Component {
  public:
    // Only the address of the journal is kept, so the journal must outlive the component,
    // OnDestroy included.
    Recorder(std::string label, std::vector<std::string>& journal)
        : label_(std::move(label)), journal_(&journal) {}

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    // Matches whole lines, so recorders with equal labels are counted together.
    int Count(const std::string& callback) const {
        int n = 0;
        for (const auto& line : *journal_)
            if (line == label_ + ":" + callback)
                ++n;
        return n;
    }

  private:
    void Note(const char* callback) { journal_->push_back(label_ + ":" + callback); }
    std::string label_;
    std::vector<std::string>* journal_;
};

}  // namespace testing_support
