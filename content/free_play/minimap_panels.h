#pragma once
// Panels of the minimap menu's canvas beyond the detail panel and the message box: the station
// purchase offer and the map view with its city buttons, zoom and train marker.
namespace engine {
class GameObject;
}  // namespace engine

namespace railmoor {

class ImageMiniMapManager;
class MiniMapMenuManager;

// The minimap's icon set: station markers, level icons, one icon per cargo type, the top level.
void FillMinimapIcons(ImageMiniMapManager& images);
// The offer, hidden, in the middle of the canvas; its logic goes on the hub's object.
void BuildPurchaseOffer(engine::GameObject& canvas, MiniMapMenuManager& hub,
                        ImageMiniMapManager& images);

}  // namespace railmoor
