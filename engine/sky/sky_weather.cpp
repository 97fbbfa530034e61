#include "engine/sky/sky_weather.h"

#include "engine/math/mathf.h"

namespace engine {

float CloudAmount(CloudCover cover) {
    switch (cover) {
        case CloudCover::None:
            return 0;
        case CloudCover::Few:
            return 0.2f;
        case CloudCover::Scattered:
            return 0.42f;
        case CloudCover::Broken:
            return 0.68f;
        case CloudCover::Overcast:
            return 0.95f;
    }
    return 0;
}

void SkyWeather::Settle() {
    clouds_ = CloudAmount(cover_);
    for (size_t i = 0; i < weights_.size(); ++i)
        weights_[i] = i == static_cast<size_t>(atmosphere_) ? 1.0f : 0.0f;
}

void SkyWeather::Advance(float gameSeconds) {
    if (fadeSeconds <= 0) {
        Settle();
        return;
    }
    if (gameSeconds <= 0)
        return;
    // Each value crosses its whole range in one fade; the weights move together, so they keep
    // adding up to 1 while one atmosphere gives way to another.
    float step = gameSeconds / fadeSeconds;
    clouds_ = Mathf::MoveTowards(clouds_, CloudAmount(cover_), step);
    for (size_t i = 0; i < weights_.size(); ++i) {
        float target = i == static_cast<size_t>(atmosphere_) ? 1.0f : 0.0f;
        weights_[i] = Mathf::MoveTowards(weights_[i], target, step);
    }
    float total = 0;
    for (float w : weights_)
        total += w;
    if (total > 0)
        for (float& w : weights_)
            w /= total;
}

}  // namespace engine
