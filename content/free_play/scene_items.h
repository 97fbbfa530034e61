#pragma once
// The object templates the free-play scene's components instantiate: the ground they fall on
// after a derailment ("SceneItems/RoadCollider"), a fuel lamp ("HUD/FuelLamp"), a wagon slot
// button ("Prefabs/WagonSlotPrefab") and a mail bag ("SceneItems/MailBag").
namespace railmoor {

inline constexpr const char* kMailBagTemplate = "SceneItems/MailBag";
inline constexpr const char* kFuelLampTemplate = "HUD/FuelLamp";

void RegisterFreePlayTemplates();

}  // namespace railmoor
