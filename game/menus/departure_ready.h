#pragma once
// Whether the station's DEPART takes a press now: the button exists and nothing lies over its
// centre (the scene has started and its fade is done). Start-up is measured to this moment.

namespace railmoor {

bool DepartureTakesPresses();

}  // namespace railmoor
