#pragma once
// Panels of the minimap menu's canvas beyond the detail panel and the message box: the station
// purchase offer and the map view with its city buttons, zoom and train marker.
namespace engine {
class GameObject;
}  // namespace engine

namespace railmoor {

class ImageMiniMapManager;
class MiniMapMenuManager;
class SliderZoomControllerBehaviour;

// The minimap's icon set: station markers, level icons, one icon per cargo type, the top level.
void FillMinimapIcons(ImageMiniMapManager& images);
// The offer, hidden, in the middle of the canvas; its logic goes on the hub's object.
void BuildPurchaseOffer(engine::GameObject& canvas, MiniMapMenuManager& hub,
                        ImageMiniMapManager& images);

// The map of the railway inside `map` (the canvas's map frame): the line, a button per city,
// the train marker and the zoom buttons; the map's switch and marker go on the hub's object.
SliderZoomControllerBehaviour* BuildMapView(engine::GameObject& map, MiniMapMenuManager& hub);

}  // namespace railmoor
