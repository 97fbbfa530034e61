#pragma once
// Train and Wagon records as JSON objects: members in field order, enumerations as integers.
#include <string>

#include "engine/core/json.h"
#include "game/data/train.h"
#include "game/data/wagon.h"

namespace railmoor {

engine::Json ToJson(const Wagon& wagon);
engine::Json ToJson(const Train& train);

// A stored wagon. A missing member takes the value of Wagon(model, 0) (a missing model means an
// empty slot). Fails, leaving `out` as it is, on a wrong type, a value outside its enumeration,
// a cargo other than the model's, or `carrying` outside 0..maxCapacity.
bool ReadWagon(const engine::Json& value, Wagon& out, std::string& error);

// A stored train, read over the values already in `out`. The slot list becomes the stored
// wagons followed by empty ones up to `maxSlots`; more stored wagons than `maxSlots`, a negative
// slot count or a bad wagon fails and leaves `out` as it is.
bool ReadTrain(const engine::Json& value, Train& out, std::string& error);

}  // namespace railmoor
