/*
 * Turns the command line into an Options value, and builds the help text, from one table.
 * ParseOptions splits each argument into a name and an optional value, finds its row and calls the
 * row's apply function, which checks the value and stores it or returns an error text. The first
 * error ends the parse. Usage walks the same table, so a new row is both accepted and listed
 * without further code.
 */
#include "app/options.h"

#include <charconv>
#include <functional>
#include <limits>
#include <string_view>

#include "content/free_play/menu_preview.h"
#include "content/free_play/train_roster.h"
#include "game/data/mission_trains.h"

namespace railmoor::app {
namespace {

// Sets an option from its value (empty for a flag); returns an error text or nothing.
using Apply = std::function<std::optional<std::string>(Options&, std::string_view)>;

// The name, value and help are views, so the text behind them has to outlive the table; literals
// and function-level statics do, a temporary string would not.
struct OptionRow {
    std::string_view name;
    std::string_view value;  // empty for a flag
    std::string_view help;
    Apply apply;
};

// The whole text as one number, else nothing.
template <typename T>
std::optional<T> Parsed(std::string_view text) {
    T value{};
    // from_chars takes no leading space or plus sign, ignores the locale, and refuses a number
    // that does not fit T.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first character it cannot use without calling that an error, so '12x'
    // reads as 12 and is refused only because the end is not the end of the text. Empty text fails
    // with an error code.
    if (ec != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::optional<int> Number(std::string_view text) {
    return Parsed<int>(text);
}

// A flag that sets `field`.
Apply SetsFlag(bool Options::*field) {
    return [field](Options& o, std::string_view) -> std::optional<std::string> {
        o.*field = true;
        return std::nullopt;
    };
}

// A value kept as it was typed.
Apply SetsText(std::optional<std::string> Options::*field) {
    // Copied, since v looks into the argument list and the options may outlive it. '--scene='
    // stores an empty string, which still counts as set.
    return [field](Options& o, std::string_view v) -> std::optional<std::string> {
        o.*field = std::string(v);
        return std::nullopt;
    };
}

// A whole number from `lo` to `hi`; any other value is refused with "`option` needs `what`".
Apply SetsWholeNumber(std::optional<int> Options::*field, std::string_view option, int lo, int hi,
                      std::string_view what) {
    // Everything is captured by copy because the table calls this after SetsWholeNumber has
    // returned. The two views are copied as views, so callers pass literals.
    return [=](Options& o, std::string_view v) -> std::optional<std::string> {
        auto n = Number(v);
        // Both ends are allowed. With --camera and 0 to 6, '6' passes, while '7' gives: --camera
        // needs a view from 0 to 6, not '7'.
        if (!n || *n < lo || *n > hi)
            return std::string(option) + " needs " + std::string(what) + ", not '" +
                   std::string(v) + "'";
        o.*field = *n;
        return std::nullopt;
    };
}

// Returned by reference to a static because the row keeps only a view of it; a string returned by
// value would be gone once the table was built.
const std::string& TrainHelp() {
    static const std::string text =
        "the train the autopilot drives, by the name on its card, in any case: " + TrainNames();
    return text;
}

std::string MissionTrainNames() {
    std::string names;
    for (const MissionTrain& train : kMissionTrains)
        names += (names.empty() ? "" : ", ") + std::string(train.key);
    return names;
}

// Static for the same reason as TrainHelp.
const std::string& MissionHelp() {
    static const std::string text =
        "with --autopilot: play LEGS routes of this mission train, from its current one: " +
        MissionTrainNames();
    return text;
}

// Built on the first call and kept, so row addresses stay valid while ParseOptions holds one. The
// order of the rows is the order of the help.
const std::vector<OptionRow>& Table() {
    static const std::vector<OptionRow> rows = {
        {"--help", "", "show this help and exit", SetsFlag(&Options::help)},
        {"--version", "", "print the game's version and exit", SetsFlag(&Options::version)},
        {"--headless", "", "run the game with no window and no graphics",
         SetsFlag(&Options::headless)},
        {"--screenshot", "FILE", "draw offscreen, write the last frame to FILE (PNG) and exit",
         SetsText(&Options::screenshot)},
        {"--frames", "N", "run N frames, then exit (120 with --screenshot)",
         SetsWholeNumber(&Options::frames, "--frames", 1, std::numeric_limits<int>::max(),
                         "a whole number of at least 1")},
        {"--until-ready", "",
         "exit at the first frame in which DEPART takes a press, printing the seconds since "
         "the start",
         SetsFlag(&Options::untilReady)},
        {"--size", "WxH", "window or screenshot size in pixels (default 1280x720)",
         [](Options& o, std::string_view v) -> std::optional<std::string> {
             // '1280x720' splits at index 4 into 1280 and 720. Without an x both sides are empty
             // and refused; in '800x600x2' the second side is '600x2', which is no whole number.
             auto x = v.find('x');
             auto w = x == std::string_view::npos ? std::nullopt : Number(v.substr(0, x));
             auto h = x == std::string_view::npos ? std::nullopt : Number(v.substr(x + 1));
             if (!w || !h || *w < 1 || *h < 1)
                 return "--size needs WIDTHxHEIGHT, such as 1280x720, not '" + std::string(v) + "'";
             o.width = *w;
             o.height = *h;
             return std::nullopt;
         }},
        {"--scene", "NAME", "start in the scene NAME (ContentPreview shows every vehicle)",
         SetsText(&Options::scene)},
        {"--data-dir", "DIR", "keep the saved game and the log in DIR",
         SetsText(&Options::dataDir)},
        {"--autopilot", "LEGS",
         "drive LEGS station-to-station legs, printing each, then exit (headless; with "
         "--screenshot drawn offscreen, frame --frames written)",
         SetsWholeNumber(&Options::autopilot, "--autopilot", 1, std::numeric_limits<int>::max(),
                         "a whole number of at least 1")},
        {"--train", "NAME", TrainHelp(),
         [](Options& o, std::string_view v) -> std::optional<std::string> {
             const RosterEntry* entry = FindTypedTrain(v);
             if (!entry)
                 return "--train: no train is called '" + std::string(v) + "'; the trains are " +
                        TrainNames();
             // The roster's own short name is stored, so later code need not deal with the case or
             // form that was typed.
             o.train = std::string(entry->shortName);
             return std::nullopt;
         }},
        {"--mission", "TRAIN", MissionHelp(),
         [](Options& o, std::string_view v) -> std::optional<std::string> {
             if (!FindMissionTrain(v))
                 return "--mission: no mission train is called '" + std::string(v) +
                        "'; they are " + MissionTrainNames();
             o.mission = std::string(v);
             return std::nullopt;
         }},
        {"--heavy", "",
         "with --autopilot: first couple full wagons into every slot of the train, in the saved "
         "game",
         SetsFlag(&Options::heavy)},
        {"--trade", "",
         "the autopilot loads and delivers cargo at every stop, printing each action and the "
         "cash after it",
         SetsFlag(&Options::trade)},
        {"--reckless", "", "with --autopilot: the first leg runs flat out until the convoy derails",
         SetsFlag(&Options::reckless)},
        {"--menu", "NAME",
         "open a free-play menu at the start, for a --screenshot: map, offer (a station for "
         "sale), station (the first station's detail panel), wagons (the wagon list of the "
         "first slot), settings, or hint (a departure with the first drive's hint)",
         [](Options& o, std::string_view v) -> std::optional<std::string> {
             if (!IsPreviewMenu(v))
                 return "--menu takes map, offer, station, wagons, settings or hint, not '" +
                        std::string(v) + "'";
             o.menu = std::string(v);
             return std::nullopt;
         }},
        {"--camera", "N", "with --autopilot: show driving view N (0 to 6) on the road",
         SetsWholeNumber(&Options::camera, "--camera", 0, 6, "a view from 0 to 6")},
        {"--orbit", "DEGREES",
         "with --autopilot: on the road, hold the drag orbit camera DEGREES round the locomotive "
         "(0 behind it, 90 on its right)",
         [](Options& o, std::string_view v) -> std::optional<std::string> {
             // Whole degrees only: '-90' passes, '12.5' does not.
             auto n = Number(v);
             if (!n || *n < -360 || *n > 360)
                 return "--orbit needs degrees from -360 to 360, not '" + std::string(v) + "'";
             o.orbit = static_cast<float>(*n);
             return std::nullopt;
         }},
        {"--watch-video", "fuel|cash",
         "with --autopilot: watch that panel's rewarded film before each departure",
         [](Options& o, std::string_view v) -> std::optional<std::string> {
             if (v != "fuel" && v != "cash")
                 return "--watch-video takes fuel or cash, not '" + std::string(v) + "'";
             o.watchVideo = std::string(v);
             return std::nullopt;
         }},
        {"--switch-trains", "",
         "with --autopilot: pick the next train at every stop, so every departure is paid",
         SetsFlag(&Options::switchTrains)},
        {"--ads-result", "finished|skipped|failed|none",
         "how the game's own ad network ends its films (none: no film is ever ready)",
         [](Options& o, std::string_view v) -> std::optional<std::string> {
             if (v != "finished" && v != "skipped" && v != "failed" && v != "none")
                 return "--ads-result takes finished, skipped, failed or none, not '" +
                        std::string(v) + "'";
             o.adsResult = std::string(v);
             return std::nullopt;
         }},
        {"--quality", "LEVEL",
         "draw at quality LEVEL 0..5 instead of the level picked for the device",
         SetsWholeNumber(&Options::quality, "--quality", 0, 5, "a level from 0 to 5")},
        {"--hour", "H", "start the day at hour H, 0 to 24 (12.5 is half past noon)",
         [](Options& o, std::string_view v) -> std::optional<std::string> {
             auto h = Parsed<float>(v);
             // Written as a negated range so that 'nan', which from_chars accepts for a float, is
             // refused too: its comparisons with 0 and 24 are false. 24 itself is allowed.
             if (!h || !(*h >= 0 && *h <= 24))
                 return "--hour needs an hour from 0 to 24, not '" + std::string(v) + "'";
             o.hour = *h;
             return std::nullopt;
         }},
        {"--weather", "sun|lightRain|heavyRain|lightSnow|heavySnow", "start in that weather",
         [](Options& o, std::string_view v) -> std::optional<std::string> {
             o.weather = ParseWeatherType(v);
             if (!o.weather)
                 return "--weather takes sun, lightRain, heavyRain, lightSnow or heavySnow, not '" +
                        std::string(v) + "'";
             return std::nullopt;
         }},
        {"--seed", "N",
         "seed the game's random draws (where the mail bags lie), so runs with the same N repeat",
         [](Options& o, std::string_view v) -> std::optional<std::string> {
             // Parsed as unsigned, so '-1' and '4294967296' are refused by the parse itself and no
             // range check follows.
             auto n = Parsed<uint32_t>(v);
             if (!n)
                 return "--seed needs a whole number from 0 to 4294967295, not '" + std::string(v) +
                        "'";
             o.seed = *n;
             return std::nullopt;
         }},
        {"--audio-out", "FILE",
         "write the mixed sound of the run (windowed, screenshot, autopilot) to FILE (WAV)",
         SetsText(&Options::audioOut)},
    };
    return rows;
}

}  // namespace

// A later option overwrites an earlier one of the same name, so '--frames 10 --frames 20' runs 20.
// On an error the options read so far are still in the result, so callers have to look at error
// first.
ParsedOptions ParseOptions(const std::vector<std::string>& arguments) {
    ParsedOptions parsed;
    for (size_t i = 0; i < arguments.size(); ++i) {
        std::string_view arg = arguments[i];
        // Both "--frames 10" and "--frames=10".
        std::string_view name = arg.substr(0, arg.find('='));
        // Only the first '=' splits, so '--scene=a=b' has the value 'a=b'. '--scene=' has an empty
        // inline value, which is not the same as none: the next argument is then left alone.
        std::optional<std::string_view> inline_value;
        if (name.size() < arg.size())
            inline_value = arg.substr(name.size() + 1);
        const OptionRow* row = nullptr;
        for (const OptionRow& r : Table())
            if (r.name == name)
                row = &r;
        if (!row) {
            parsed.error = "unknown option '" + std::string(arg) + "'";
            return parsed;
        }
        std::string_view value;
        if (!row->value.empty()) {
            if (inline_value) {
                value = *inline_value;
            } else if (i + 1 < arguments.size()) {
                // The next argument is taken whatever it looks like, which lets '--orbit -90'
                // work, and the index moves past it so that it is not read as an option.
                value = arguments[++i];
            } else {
                parsed.error = std::string(name) + " needs a value: " + std::string(row->value);
                return parsed;
            }
        } else if (inline_value) {
            parsed.error = std::string(name) + " takes no value";
            return parsed;
        }
        // The optional is tested, not the text: an empty optional means the value was stored.
        if (auto error = row->apply(parsed.options, value)) {
            parsed.error = *error;
            return parsed;
        }
    }
    // Checked after the loop because --autopilot may stand on either side of --heavy.
    if (parsed.options.heavy && !parsed.options.autopilot)
        parsed.error = "--heavy sets up a convoy for --autopilot and needs it";
    return parsed;
}

std::string Usage() {
    std::string text = "Usage: railmoor [options]\n\nOptions:\n";
    for (const OptionRow& r : Table()) {
        std::string left = "  " + std::string(r.name);
        if (!r.value.empty())
            left += " " + std::string(r.value);
        // Pads the left column to 22 characters, or to two past a longer entry, so the help text
        // never touches it: '  --help' has 8 and grows to 22, '  --watch-video fuel|cash' has 25
        // and grows to 27.
        left.resize(std::max<size_t>(left.size() + 2, 22), ' ');
        text += left + std::string(r.help) + "\n";
    }
    return text;
}

}  // namespace railmoor::app
