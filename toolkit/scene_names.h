#pragma once
// The scene-object names, tags and message names that one layer makes and another looks up: the
// builders in content name the objects the game's components find and send messages to methods
// the components register. They are the scene's own names, kept letter for letter, and spelt
// here once; names used inside one builder only stay there. Plain C strings: they are passed as
// object names, tags, method names and the start of paths alike.

namespace railmoor::names {

// The driving HUD's levers and buttons (the keyboard and the locomotive's controls find them).
inline constexpr const char* kSliderThrottle = "sliderThrottle";
inline constexpr const char* kSliderBrake = "sliderBrake";
inline constexpr const char* kButtonHorn = "ButtonHorn";
inline constexpr const char* kButtonBell = "ButtonBell";
inline constexpr const char* kButtonSafeBrake = "ButtonSafeBrake";
inline constexpr const char* kButtonChangeCamera = "ButtonChangeCamera";

// The station HUD and the map's canvas.
inline constexpr const char* kControlCanvas = "ControlCanvas";
inline constexpr const char* kWagonAttachedPanel = "WagonAttachedPanel";
inline constexpr const char* kWagonSelectionPanel = "WagonSelectionPanel";
inline constexpr const char* kDeliveryToggle = "DeliveryToggle";
// The fuel and cash offers and their rewarded-film buttons.
inline constexpr const char* kPanelFuel = "PanelFuel";
inline constexpr const char* kPanelCash = "PanelCash";
inline constexpr const char* kButtonFuelVideo = "ButtonFuelVideo";
inline constexpr const char* kButtonWatchVideo = "ButtonWatchVideo";
// The buttons that close a panel or turn an offer down.
inline constexpr const char* kButtonClose = "ButtonClose";
inline constexpr const char* kButtonExit = "ButtonExit";

// The figures of a station detail card, each a text the card's behaviour fills in.
inline constexpr const char* kCardCargo = "Cargo";
inline constexpr const char* kCardCurrentCapacity = "CurrentCapacity";
inline constexpr const char* kCardMaxCapacity = "MaxCapacity";
inline constexpr const char* kCardTonPerHour = "TonPerHour";
inline constexpr const char* kCardPrice = "Price";
inline constexpr const char* kCardResult = "Result";

// A vehicle's parts: the body pivot and its first child, the collision boxes (live only after a
// derailment), the mail hook's arm, and the camera points.
inline constexpr const char* kMeshPivot = "MeshPivot";
inline constexpr const char* kBody = "Body";
inline constexpr const char* kColliders = "Colliders";
inline constexpr const char* kMailHookArm = "MailHookArm";
inline constexpr const char* kPivotMenuCameras = "PivotMenuCameras";
// Followed by 0, 1, 2, ...: the station showcase's viewpoints.
inline constexpr const char* kPivotCameraPrefix = "PivotCamera";
// Windows that light up in the evening, a lamp's halo, a floodlight's lamp, a cab dial's needle.
inline constexpr const char* kGlass = "Glass";
inline constexpr const char* kHalo = "Halo";
inline constexpr const char* kLamp = "Lamp";
inline constexpr const char* kNeedle = "Needle";
// A passenger figure's limbs.
inline constexpr const char* kArmL = "ArmL";
inline constexpr const char* kArmR = "ArmR";
inline constexpr const char* kLegL = "LegL";
inline constexpr const char* kLegR = "LegR";

// Tags.
inline constexpr const char* kLocomotiveTag = "Locomotive";
inline constexpr const char* kConvoyTag = "Convoy";

}  // namespace railmoor::names

namespace railmoor::messages {

// Buttons of the station HUD, the map, the detail panel and the shops.
inline constexpr const char* kOnSelectTrain = "OnSelectTrain";
inline constexpr const char* kOnDepart = "OnDepart";
inline constexpr const char* kOnSwitchScene = "OnSwitchScene";
inline constexpr const char* kReturnToLastStation = "ReturnToLastStation";
inline constexpr const char* kOnButtonClicked = "OnButtonClicked";
inline constexpr const char* kToLeft = "ToLeft";
inline constexpr const char* kToRight = "ToRight";
inline constexpr const char* kZoomIn = "ZoomIn";
inline constexpr const char* kZoomOut = "ZoomOut";
inline constexpr const char* kOnBuy = "OnBuy";
inline constexpr const char* kOnExit = "OnExit";
inline constexpr const char* kOnPointerClick = "OnPointerClick";
inline constexpr const char* kOnClick = "OnClick";
inline constexpr const char* kClosePanel = "ClosePanel";
// The driving HUD's buttons.
inline constexpr const char* kMessageOnPointerDown = "MessageOnPointerDown";
inline constexpr const char* kMessageOnPointerUp = "MessageOnPointerUp";
inline constexpr const char* kOnGamePause = "OnGamePause";
// The mission menu and the mission's pause map.
inline constexpr const char* kOnLeftButtonClick = "OnLeftButtonClick";
inline constexpr const char* kOnRightButtonClick = "OnRightButtonClick";
inline constexpr const char* kOnDepartNowButtonClick = "OnDepartNowButtonClick";
inline constexpr const char* kOnFuelButtonClick = "OnFuelButtonClick";
inline constexpr const char* kCloseFuelOffer = "CloseFuelOffer";
inline constexpr const char* kOnQuitButtonClick = "OnQuitButtonClick";
inline constexpr const char* kOnDeviceBackButtonClicked = "OnDeviceBackButtonClicked";
inline constexpr const char* kPauseGame = "PauseGame";
inline constexpr const char* kResumeGame = "ResumeGame";
inline constexpr const char* kQuitToMainMenu = "QuitToMainMenu";
inline constexpr const char* kOnBackKey = "OnBackKey";

}  // namespace railmoor::messages
