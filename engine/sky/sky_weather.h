#pragma once
// The weather manager of the sky: the cloud cover and atmosphere asked for, and what the sky
// shows now, which fades to them over a few seconds of game time instead of jumping.
#include <array>
#include <cstddef>

namespace engine {

enum class CloudCover { None = 0, Few = 1, Scattered = 2, Broken = 3, Overcast = 4 };
enum class Atmosphere { Clear = 0, Storm = 1, Dust = 2, Fog = 3 };

// The share of the sky a cover hides, 0 to 1.
float CloudAmount(CloudCover cover);

class SkyWeather {
  public:
    static constexpr int kAtmospheres = 4;

    float fadeSeconds = 15;  // game seconds from one weather to the next; 0 switches at once

    CloudCover cloudCover() const { return cover_; }
    Atmosphere atmosphere() const { return atmosphere_; }
    void SetCloudCover(CloudCover cover) { cover_ = cover; }
    void SetAtmosphere(Atmosphere atmosphere) { atmosphere_ = atmosphere; }
    // Shows what was asked for at once (a run that starts in the rain).
    void Settle();
    void Advance(float gameSeconds);

    // The share of the sky the clouds on screen hide now, 0 to 1.
    float clouds() const { return clouds_; }
    // How much of each atmosphere is on screen now; the four add up to 1.
    float weight(Atmosphere atmosphere) const { return weights_[static_cast<size_t>(atmosphere)]; }

  private:
    CloudCover cover_ = CloudCover::None;
    Atmosphere atmosphere_ = Atmosphere::Clear;
    float clouds_ = 0;
    std::array<float, kAtmospheres> weights_{1, 0, 0, 0};
};

}  // namespace engine
