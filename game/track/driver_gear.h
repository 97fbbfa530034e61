#pragma once
// What a locomotive template adds so that the driving HUD can work it: the sound set with its
// controller on the convoy, and the mail hook's catch zone beside the hook arm.
#include "game/data/train.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace railmoor {

class MailHook;
class SoundController;

// Horn, bell, the traction's engine sounds (steam: two exhaust beats and the idle hiss) and the
// brake's release hiss and squeal, with their controller on `vehicle` (the locomotive or its
// convoy root) and the sources on its new child "Sounds".
SoundController& AddDriverSounds(engine::GameObject& vehicle, Train::TrainType traction);

// The mail hook on the locomotive's arm "MailHookArm" (anywhere below it): a trigger box reaching
// from the hinge to a little past the catcher, on the side the arm swings out to. Null, with an
// error line, when the locomotive has no arm.
MailHook* AddMailHook(engine::GameObject& locomotive);

}  // namespace railmoor
