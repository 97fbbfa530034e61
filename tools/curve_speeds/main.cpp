// curve_speeds: drives every locomotive model's full convoy through the curves of the packaged
// line with the real locomotive and wagon steps, and prints per model its top speed and the
// highest safe speed of each tight curve in both running directions, then checks the tuning
// goals: every tight curve tips the convoy at top speed, no curve does at 60 % of it.
//
//   curve_speeds            report with the settings in game/track/locomotive_settings.cpp
//   curve_speeds --tune     also search each model's stability for the goals and print it
//   curve_speeds --write    also write the safe speeds of the boards and of every curve in both
//                           directions to assets/world/curve_speeds.json
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/resources/resources.h"
#include "game/data/train.h"
#include "game/track/locomotive_settings.h"
#include "game/track/locomotive_settings_curve_speeds.h"
#include "game/track/locomotive_settings_trial.h"
#include "game/track/track_path_source.h"
#include "game/world/railway_world.h"
#include "tools/curve_speeds/curve_finder.h"
#include "tools/curve_speeds/stability_search.h"

namespace {

using curve_speeds::Curve;
using railmoor::CurveTrial;
using railmoor::Train;

constexpr float kTightRadius = 300;  // metres: the curves a fast train must slow for
constexpr float kSafeShare = 0.6f;   // of top speed: every curve holds below it

float Kmh(float metresPerSecond) {
    return metresPerSecond * 3.6f;
}

std::string ModelName(size_t model) {
    return std::string(railmoor::EnumNames<Train::TrainModels>::names[model]);
}

// The curve a board warns of: the first one that starts after the board in its direction.
const Curve* CurveAhead(const std::vector<Curve>& curves, float loop,
                        const railmoor::WarningBoard& board) {
    const Curve* best = nullptr;
    float nearest = loop;
    for (const Curve& curve : curves) {
        float entry = board.movementDirection > 0 ? curve.stretch.from : curve.stretch.to;
        float ahead = (entry - board.trackDistance) * static_cast<float>(board.movementDirection);
        ahead = std::fmod(ahead + 2 * loop, loop);
        if (ahead < nearest) {
            nearest = ahead;
            best = &curve;
        }
    }
    return best;
}

struct ModelReport {
    float topSpeed = 0;
    bool tightTipAtTop = true;
    bool allHoldAtShare = true;
};

ModelReport Report(CurveTrial& trial, const std::vector<Curve>& curves,
                   const std::vector<const Curve*>& tight) {
    ModelReport report;
    report.topSpeed = trial.settings().TopSpeed();
    for (const Curve* curve : tight) {
        float safe[2];
        for (int d = 0; d < 2; ++d) {
            int32_t direction = d == 0 ? 1 : -1;
            safe[d] = curve_speeds::SafeSpeed(trial, curve->stretch, direction);
            report.tightTipAtTop = report.tightTipAtTop && safe[d] < report.topSpeed;
        }
        std::printf(
            "    curve at %6.0f m, radius %4.0f m: safe %5.1f km/h forward (%4.0f %%),"
            " %5.1f km/h backward (%4.0f %%)\n",
            curve->stretch.from, curve->minRadius, Kmh(safe[0]), 100 * safe[0] / report.topSpeed,
            Kmh(safe[1]), 100 * safe[1] / report.topSpeed);
    }
    const float share = kSafeShare * report.topSpeed;
    for (const Curve& curve : curves) {
        for (int32_t direction : {1, -1}) {
            if (trial.Tips(curve.stretch, share, direction)) {
                report.allHoldAtShare = false;
                std::printf("    TIPS at 60 %%: curve at %.0f m (radius %.0f m), direction %d\n",
                            curve.stretch.from, curve.minRadius, direction);
            }
        }
    }
    std::printf("    every tight curve tips at top speed: %s; every curve holds at 60 %%: %s\n",
                report.tightTipAtTop ? "yes" : "NO", report.allHoldAtShare ? "yes" : "NO");
    return report;
}

railmoor::CurveSpeeds BoardSpeeds(const railmoor::TrainPath& path, const std::vector<Curve>& curves,
                                  const std::vector<const Curve*>& tight,
                                  const std::vector<railmoor::WarningBoard>& boards) {
    railmoor::CurveSpeeds speeds;
    CurveTrial probe(path, Train::TrainModels::LK06,
                     railmoor::SettingsFor(Train::TrainModels::LK06));
    const float loop = probe.loopLength();
    if (boards.empty()) {
        // No layout: one entry per tight curve and direction, at its entry.
        for (const Curve* curve : tight)
            for (int32_t direction : {1, -1})
                speeds.boards.push_back({direction > 0 ? curve->stretch.from : curve->stretch.to,
                                         direction,
                                         curve->minRadius,
                                         curve->stretch,
                                         {}});
    } else {
        for (const railmoor::WarningBoard& board : boards) {
            const Curve* curve = CurveAhead(curves, loop, board);
            if (curve)
                speeds.boards.push_back({board.trackDistance,
                                         board.movementDirection,
                                         curve->minRadius,
                                         curve->stretch,
                                         {}});
        }
    }
    // Every curve in both directions: the autopilot and the route board slow for each one the
    // train could tip in, the bends right after a board's included.
    for (const Curve& curve : curves)
        for (int32_t direction : {1, -1})
            speeds.curves.push_back({direction > 0 ? curve.stretch.from : curve.stretch.to,
                                     direction,
                                     curve.minRadius,
                                     curve.stretch,
                                     {}});
    for (size_t m = 0; m < railmoor::kLocomotiveModels; ++m) {
        auto model = static_cast<Train::TrainModels>(m);
        CurveTrial trial(path, model, railmoor::SettingsFor(model));
        for (auto* entries : {&speeds.boards, &speeds.curves})
            for (railmoor::BoardCurveSpeed& entry : *entries)
                entry.safeSpeeds[m] =
                    curve_speeds::SafeSpeed(trial, entry.curve, entry.movementDirection);
    }
    return speeds;
}

}  // namespace

int main(int argc, char** argv) {
    bool tune = false, write = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--tune") == 0) {
            tune = true;
        } else if (std::strcmp(argv[i], "--write") == 0) {
            write = true;
        } else {
            std::fprintf(stderr, "usage: curve_speeds [--tune] [--write]\n");
            return 2;
        }
    }
    engine::Runtime runtime;
    railmoor::TrainPath path = railmoor::LoadTrackPath();
    if (path.size() < 3) {
        std::fprintf(stderr, "curve_speeds: no track path in %s\n",
                     engine::Resources::Root().string().c_str());
        return 1;
    }
    std::string error;
    std::optional<railmoor::RailwayWorld> world = railmoor::LoadRailwayWorld(error);
    std::vector<railmoor::WarningBoard> boards;
    if (world)
        boards = world->layout.warningBoards;
    else
        std::printf("no world layout (%s): curves taken from the path alone\n", error.c_str());

    std::vector<Curve> curves = curve_speeds::FindCurves(path);
    std::vector<const Curve*> tight;
    for (const Curve& curve : curves)
        if (curve.minRadius < kTightRadius)
            tight.push_back(&curve);
    float loop = 0;
    for (const auto& item : path)
        loop += item.distance;
    std::printf(
        "line: %zu samples, %.0f m; %zu curves, %zu tight (radius under %.0f m); "
        "%zu warning boards\n",
        path.size(), loop, curves.size(), tight.size(), kTightRadius, boards.size());

    bool allGood = true;
    for (size_t m = 0; m < railmoor::kLocomotiveModels; ++m) {
        auto model = static_cast<Train::TrainModels>(m);
        railmoor::LocomotiveSettings settings = railmoor::SettingsFor(model);
        CurveTrial trial(path, model, settings);
        if (tune) {
            float stability = curve_speeds::TuneStability(trial, tight);
            trial.SetStability(stability);
        }
        std::printf("%s: top speed %.1f m/s (%.0f km/h), stability %.3f, %d cars\n",
                    ModelName(m).c_str(), settings.TopSpeed(), Kmh(settings.TopSpeed()),
                    trial.settings().stability,
                    Train(model).maxSlots + (railmoor::HasTenderCar(model) ? 1 : 0));
        ModelReport report = Report(trial, curves, tight);
        allGood = allGood && report.tightTipAtTop && report.allHoldAtShare;
    }

    if (write) {
        railmoor::CurveSpeeds speeds = BoardSpeeds(path, curves, tight, boards);
        std::filesystem::path file = engine::Resources::Root() / "world" / "curve_speeds.json";
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << railmoor::WriteCurveSpeeds(speeds);
        std::printf("wrote %zu boards and %zu curves to %s\n", speeds.boards.size(),
                    speeds.curves.size(), file.string().c_str());
    }
    return allGood ? 0 : 3;
}
