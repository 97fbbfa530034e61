#pragma once
// Figures of a finished track path: its length, its station zones in track order, its steepest
// gradient and its tightest curve. For the line summary and for checks on the packaged line.
#include <cstdint>
#include <vector>

#include "game/track/train_path_item.h"

namespace railmoor {

struct StationZoneFigure {
    int32_t cityIndex = 0;
    int32_t firstSample = 0;  // the segment the zone starts on
    int32_t sampleCount = 0;  // consecutive segments it covers
    float start = 0;          // along the path from sample 0
    float length = 0;
};

struct TrackPathFigures {
    int32_t samples = 0;
    float loopLength = 0;
    // Each run of consecutive samples of one city's zone, ordered by where it starts; a zone
    // across the wrap to sample 0 counts from its start near the end.
    std::vector<StationZoneFigure> zones;
    // Rise over horizontal run of the steepest segment, and that segment.
    float largestGradient = 0;
    int32_t steepestSegment = 0;
    // The smallest radius seen from above, from the turn between two segments over half their
    // lengths, and the sample where they meet; 0 for a path without turns.
    float smallestRadius = 0;
    int32_t tightestSample = 0;
};

TrackPathFigures MeasureTrackPath(const TrainPath& path);

}  // namespace railmoor
