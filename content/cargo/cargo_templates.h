#pragma once
// The props of the loading scenes at a station: the screw conveyor with its hopper and spout,
// the jib crane with its hook, the streams they pour, the heaps and crane loads that ride on
// the wagons, the crates rolled into vans, and the passengers who walk aboard.
namespace railmoor::cargo {

void RegisterCargoTemplates();

}  // namespace railmoor::cargo
