#pragma once
// The convoy's saved place: the last station ("LASTSTATION", a Cities member name) and the
// movement direction ("LASTDIRECTION", -1 or 1). A stored value that makes no sense gives one
// error line and is replaced in the store by the default (the first station, direction -1);
// a missing one is the default without a word.
#include <cstdint>
#include <string>

namespace railmoor {

std::string StoredLastStation();
int32_t StoredDirection();

}  // namespace railmoor
