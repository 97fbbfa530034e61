#pragma once
// The railmoor command line. Every option is one row of the table in options.cpp: its name, the
// value it takes, its help line and what it sets.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/data/weather_names.h"

namespace railmoor::app {

struct Options {
    bool help = false;
    bool version = false;
    bool headless = false;
    std::optional<std::string> screenshot;  // write a PNG of the last frame and exit
    std::optional<int> frames;              // run this many frames, then exit
    // Exit at the first frame in which DEPART takes a press, printing the time it took.
    bool untilReady = false;
    int width = 1280;
    int height = 720;
    std::optional<std::string> dataDir;
    std::optional<std::string> scene;  // the scene to start in instead of the first one
    // Drive this many free-play legs headless, then exit.
    std::optional<int> autopilot;
    // Write the mixed sound of the run to this WAV file.
    std::optional<std::string> audioOut;
    // The autopilot loads and delivers cargo at every stop.
    bool trade = false;
    // Short name of the train the autopilot drives ("LS08"), whatever name was typed for it.
    std::optional<std::string> train;
    // The autopilot plays this mission train's current routes instead of free play ("LS08").
    std::optional<std::string> mission;
    // Before the autopilot drives: every slot of its train holds a full wagon.
    bool heavy = false;
    // The autopilot's first leg runs flat out into a derailment.
    bool reckless = false;
    // A free-play menu opened at the start, for pictures: "map", "offer", "station" or "wagons".
    std::optional<std::string> menu;
    // The driving view (0..6) the autopilot shows on the road.
    std::optional<int> camera;
    // Degrees round the locomotive the autopilot holds the drag orbit camera on the road.
    std::optional<float> orbit;
    // Advertising in an autopilot run: the rewarded film watched before each departure ("fuel",
    // "cash"), a train change at every stop, and how the house network's films end.
    std::string watchVideo;
    bool switchTrains = false;
    std::string adsResult;
    // A fixed rendering quality level 0..5 instead of the automatic choice.
    std::optional<int> quality;
    // The hour the day cycle starts at (0 to 24) and the weather the run starts in.
    std::optional<float> hour;
    std::optional<WeatherType> weather;
    // Seeds the game's random source (where mail bags lie), so a run can be repeated exactly.
    std::optional<uint32_t> seed;
};

struct ParsedOptions {
    Options options;
    std::string error;  // empty when the command line was understood
};

ParsedOptions ParseOptions(const std::vector<std::string>& arguments);
// The --help text: a usage line and every option of the table.
std::string Usage();

}  // namespace railmoor::app
