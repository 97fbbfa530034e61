/*
 * Holds the single time record that the Time functions share.
 */
#include "engine/core/time.h"

namespace engine {

TimeState& Time::State() {
    static TimeState state;
    return state;
}

}  // namespace engine
