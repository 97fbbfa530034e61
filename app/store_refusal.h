#pragma once
// A game whose store another running game holds, or a newer build wrote, would play a game that
// is never saved: it refuses to start instead, with one line saying why.
#include "engine/prefs/store_status.h"

namespace railmoor::app {

// True (after the line) when the game must not start on this store.
bool RefusesStore(engine::StoreStatus status);

}  // namespace railmoor::app
