// Prints the figures of the packaged track path: samples, loop length, the stations in track
// order with their zone lengths, the largest gradient and the smallest curve radius.
//
//   line_summary [WAYPOINTS_FILE]
//
// Without a file it reads the "waypoints" resource.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "game/data/cities.h"
#include "game/track/track_path_figures.h"
#include "game/track/track_path_source.h"
#include "game/track/train_path_holder.h"

namespace {

railmoor::TrainPath ReadFile(const char* file) {
    std::ifstream stream(file, std::ios::binary);
    std::stringstream text;
    text << stream.rdbuf();
    std::string error;
    auto holder = railmoor::ParseTrainPath(text.str(), error);
    if (!holder) {
        std::cerr << file << ": " << (stream ? error : "cannot read the file") << "\n";
        return {};
    }
    return std::move(holder->waypoints);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 2) {
        std::cerr << "usage: line_summary [WAYPOINTS_FILE]\n";
        return 2;
    }
    railmoor::TrainPath path = argc == 2 ? ReadFile(argv[1]) : railmoor::LoadTrackPath();
    if (path.empty())
        return 1;
    railmoor::TrackPathFigures figures = railmoor::MeasureTrackPath(path);
    std::printf("Samples: %d\n", figures.samples);
    std::printf("Loop length: %.1f m\n", figures.loopLength);
    std::printf("Stations in track order (zone start, zone length):\n");
    for (const auto& zone : figures.zones)
        std::printf("  %-14s %8.1f m %7.1f m\n",
                    railmoor::ToString(static_cast<railmoor::Cities>(zone.cityIndex)).c_str(),
                    zone.start, zone.length);
    std::printf("Largest gradient: %.2f %% (segment %d)\n", figures.largestGradient * 100,
                figures.steepestSegment);
    std::printf("Smallest curve radius: %.1f m (at sample %d)\n", figures.smallestRadius,
                figures.tightestSample);
    return 0;
}
