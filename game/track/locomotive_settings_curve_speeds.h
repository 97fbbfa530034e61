#pragma once
// The highest safe speed of each warning board's curve, per locomotive model, as
// tools/curve_speeds measures it with the real convoy steps on the packaged line and writes it
// to the resource "world/curve_speeds", with the same figures for every curve of the line. A
// board shows the value of the model being driven.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"
#include "game/data/train.h"
#include "game/track/locomotive_settings_trial.h"

namespace railmoor {

inline constexpr std::string_view kCurveSpeedsResource = "world/curve_speeds";
inline constexpr size_t kLocomotiveModels = 10;

struct BoardCurveSpeed {
    // The board's point on the centre line and the running direction it is meant for, as the
    // world layout's warning board has them.
    float trackDistance = 0;
    int32_t movementDirection = 1;
    float curveRadius = 0;
    TrackStretch curve;
    // m/s, by TrainModels value.
    std::array<float, kLocomotiveModels> safeSpeeds{};

    float SafeSpeed(Train::TrainModels model) const {
        return safeSpeeds[static_cast<size_t>(model)];
    }
};

struct CurveSpeeds {
    std::vector<BoardCurveSpeed> boards;
    // Every curve of the line once per running direction, boards or not (a second bend right
    // after a board's, a curve only a fast train must slow for); trackDistance is the curve's
    // entry in that direction. Empty in a table written before it was measured.
    std::vector<BoardCurveSpeed> curves;

    // The entry of the board at this point for this direction (within 1 m); null when none.
    const BoardCurveSpeed* Find(float trackDistance, int32_t movementDirection) const;
};

// One board or curve per line, speeds to 1 cm/s, so that the file changes only with the line or
// settings.
std::string WriteCurveSpeeds(const CurveSpeeds& speeds);
bool ReadCurveSpeeds(const engine::Json& value, CurveSpeeds& out, std::string& error);
// The packaged table; nothing, with the reason in `error`, when it is missing or does not read.
std::optional<CurveSpeeds> LoadCurveSpeeds(std::string& error);

}  // namespace railmoor
