/*
 * Steps through the hint card and writes its texts for the input device used last. Start and Next
 * both end in Show, which fills the card from step_ and remembers the device in shownFor_; Update
 * calls Show again when the device differs. Dismissal is kept in the preferences, and Start reads
 * it to decide whether the card appears.
 */
#include "game/menus/first_start_hint.h"

#include "engine/core/game_object.h"
#include "engine/prefs/preferences.h"
#include "engine/ui/text.h"
#include "game/menus/key_bindings.h"
#include "toolkit/pref_keys.h"

namespace railmoor {
namespace {

using engine::Input::Device;

using Bound = std::string (*)(const RebindableAction&);

// The label has to match an entry of kRebindableActions exactly; an unknown one reads as "-", just
// like an unbound control.
std::string BoundTo(std::string_view label, Bound bound) {
    for (const RebindableAction& action : kRebindableActions)
        if (action.label == label)
            return bound(action);
    return "-";
}

// "MORE POWER WITH W, LESS WITH S"; a control bound to nothing is left out.
std::string TwoWays(std::string_view one, std::string_view oneLabel, std::string_view other,
                    std::string_view otherLabel, Bound bound) {
    std::string text = std::string(one) + " WITH " + BoundTo(oneLabel, bound);
    // With the second control unbound, the text ends after the first half: "MORE POWER WITH W".
    if (const std::string second = BoundTo(otherLabel, bound); second != "-")
        text += ", " + std::string(other) + " WITH " + second;
    return text;
}

}  // namespace

std::string FirstStartHint::Title(int step) {
    switch (step) {
        case 0:
            return "THROTTLE";
        case 1:
            return "BRAKE";
        default:
            return "STOP AT THE PLATFORM";
    }
}

std::string FirstStartHint::Body(int step, Device device) {
    // Touch also gets BoundKey here, but its throttle and brake texts return before using it, and
    // the last step names no control.
    const Bound bound = device == Device::Controller ? BoundButton : BoundKey;
    switch (step) {
        case 0:
            if (device == Device::Touch)
                return "SLIDE THE THROTTLE LEVER ON THE LEFT UP TO PULL AWAY";
            return TwoWays("MORE POWER", "THROTTLE UP", "LESS", "THROTTLE DOWN", bound);
        case 1:
            if (device == Device::Touch)
                return "SLIDE THE BRAKE LEVER ON THE RIGHT DOWN TO RELEASE IT, UP TO SLOW DOWN";
            return TwoWays("BRAKE", "BRAKE ON", "RELEASE", "BRAKE OFF", bound);
        default:
            return "WHEN THE BOARD SAYS STOP NOW, BRAKE TO A STANDSTILL IN THE PLATFORM ZONE";
    }
}

bool FirstStartHint::dismissed() const {
    return engine::prefs::GetInt(keys::kFirstStartHintDone) == 1;
}

void FirstStartHint::Next() {
    // With kSteps at 3, step_ goes 0, 1, 2; at 2 the sum reaches 3 and the card is dismissed, so
    // step_ stays within the steps Title and Body describe.
    if (step_ + 1 >= kSteps) {
        Dismiss();
        return;
    }
    ++step_;
    Show();
}

void FirstStartHint::Dismiss() {
    {
        // The inner block ends this preferences action before the card is hidden.
        engine::prefs::Action dismissal;
        engine::prefs::SetInt(keys::kFirstStartHintDone, 1);
    }
    if (card)
        card->SetActive(false);
}

void FirstStartHint::Start() {
    if (card)
        card->SetActive(!dismissed());
    Show();
}

void FirstStartHint::Update() {
    // Show stores the new device in shownFor_, so the texts are rewritten once per change and not
    // on every update.
    if (card && card->activeSelf() && engine::Input::lastDevice() != shownFor_)
        Show();
}

void FirstStartHint::Show() {
    shownFor_ = engine::Input::lastDevice();
    if (title)
        title->text = Title(step_);
    if (body)
        body->text = Body(step_, shownFor_);
    if (counter)
        counter->text = std::to_string(step_ + 1) + " / " + std::to_string(kSteps);
    if (buttonLabel)
        buttonLabel->text = step_ + 1 < kSteps ? kNext : kDone;
}

}  // namespace railmoor
