#pragma once
// The first drive's hint card, in the middle of the driving HUD's canvas, clear of the levers,
// the gauges, the route board and its notices.
namespace engine {
class GameObject;
}  // namespace engine

namespace railmoor {

class FirstStartHint;

FirstStartHint* BuildFirstStartHint(engine::GameObject& drivingCanvas);

}  // namespace railmoor
