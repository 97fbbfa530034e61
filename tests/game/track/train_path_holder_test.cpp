/*
 * Checks how a train path becomes JSON and how it is read back. The tests build a path with
 * ThreeSamples or a lone item, alter a field or a piece of the written text, and pass it through
 * the writers and ParseTrainPath. A refusal shows as an empty result plus an error text, while a
 * repair still gives a path and tells of the change in a separate string.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/track/train_path_holder.h"

using namespace railmoor;

namespace {

TrainPathItem Sample(float z, float distance) {
    TrainPathItem item;
    item.position = {1.5f, 0.7f, z};
    item.rotation = {0, 0.38268343f, 0, 0.9238795f};
    item.normalDir = -1;
    item.distance = distance;
    item.inclination = -0.03f;
    item.horizont = 0.99955f;
    item.curveIntensity = 0.25f;
    return item;
}

// Three samples are the fewest the parser accepts. Only sample 1 lies on a station, and its city
// 11 is the highest index that passes without repair.
TrainPathHolder ThreeSamples() {
    // The distances run from a sample to the next one: 0 to 0.8, 0.8 to 1.6, and 1.6 from the last
    // back to the first, which closes the loop.
    TrainPathHolder holder{{Sample(0, 0.8f), Sample(0.8f, 0.8f), Sample(1.6f, 1.6f)}};
    holder.waypoints[1].onStation = true;
    holder.waypoints[1].cityIndex = 11;
    holder.waypoints[1].cityFrom = 0.1f;
    holder.waypoints[1].cityTo = 0.7f;
    return holder;
}

// Compares floats with plain equality on purpose: the compact form has to carry enough digits to
// restore the same float.
void ExpectSame(const TrainPathItem& a, const TrainPathItem& b) {
    EXPECT_EQ(a.position, b.position);
    EXPECT_EQ(a.rotation, b.rotation);
    EXPECT_EQ(a.normalDir, b.normalDir);
    EXPECT_EQ(a.distance, b.distance);
    EXPECT_EQ(a.inclination, b.inclination);
    EXPECT_EQ(a.horizont, b.horizont);
    EXPECT_EQ(a.curveIntensity, b.curveIntensity);
    EXPECT_EQ(a.onStation, b.onStation);
    EXPECT_EQ(a.cityIndex, b.cityIndex);
    EXPECT_EQ(a.cityFrom, b.cityFrom);
    EXPECT_EQ(a.cityTo, b.cityTo);
}

TEST(TrainPathHolderTest, OneSampleIsWrittenMemberByMemberInFieldOrder) {
    TrainPathItem item;
    item.position = {1.5f, 0.7f, -2.25f};
    item.normalDir = -1;
    item.distance = 0.8f;
    item.horizont = 1;
    item.onStation = true;
    item.cityIndex = 2;
    item.cityTo = 0.8f;
    // Members left unset show their defaults, such as the identity rotation with w at 1. Whole
    // floats keep a ".0", integers do not.
    EXPECT_EQ(
        engine::json::Dump(ToJson(item)),
        R"({"position":{"x":1.5,"y":0.7,"z":-2.25},"rotation":{"x":0.0,"y":0.0,"z":0.0,)"
        R"("w":1.0},"normalDir":-1,"distance":0.8,"inclination":0.0,"horizont":1.0,)"
        R"("curveIntensity":0.0,"onStation":true,"cityIndex":2,"cityFrom":0.0,"cityTo":0.8})");
}

TEST(TrainPathHolderTest, TheCompactFormReadsBackExactly) {
    TrainPathHolder holder = ThreeSamples();
    std::string error;
    auto read = ParseTrainPath(WriteTrainPath(holder), error);
    ASSERT_TRUE(read) << error;
    ASSERT_EQ(read->waypoints.size(), 3u);
    for (size_t i = 0; i < 3; ++i)
        ExpectSame(read->waypoints[i], holder.waypoints[i]);
}

TEST(TrainPathHolderTest, TheFixedFormRoundsAndPutsOneSamplePerLine) {
    TrainPathHolder holder = ThreeSamples();
    // Positions keep four decimals, so this becomes 1.2346, and the inclination below keeps six,
    // so it becomes 0.012346.
    holder.waypoints[0].position.z = 1.23456789f;
    holder.waypoints[0].inclination = 0.0123456789f;
    std::string text = WriteTrainPathFixed(holder);
    // A reverse search from position 0 can only match at the very start, so a result of 0 means
    // the text begins with this prefix.
    EXPECT_EQ(text.rfind("{\"waypoints\":[\n{\"position\":{\"x\":1.5,\"y\":0.7,\"z\":1.2346}", 0),
              0u);
    EXPECT_NE(text.find("\"inclination\":0.012346,"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 4), "\n]}\n");
    int lines = 0;
    for (char c : text)
        lines += c == '\n';
    EXPECT_EQ(lines, 5);  // the opening line, three samples, the closing line

    std::string error;
    auto read = ParseTrainPath(text, error);
    ASSERT_TRUE(read) << error;
    EXPECT_FLOAT_EQ(read->waypoints[0].position.z, 1.2346f);
    EXPECT_FLOAT_EQ(read->waypoints[1].cityTo, 0.7f);
}

TEST(TrainPathHolderTest, BadDocumentsAreRefusedWithTheMemberAtFault) {
    struct Case {
        std::string text;
        std::string error;
    };
    std::string good = WriteTrainPath(ThreeSamples());
    // Replaces the first match only, which settles the sample named in the error: the first
    // distance belongs to sample 0, while "onStation":true occurs first in sample 1. The searched
    // text must occur in the document, or replace throws.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    for (const Case& c : {
             Case{replaced("\"onStation\":true", "\"onStation\":1"),
                  "waypoints[1]: onStation: expected true or false, found number"},
             Case{replaced("\"distance\":0.8", "\"distance\":0"),
                  "waypoints[0]: distance: 0 is not a positive length"},
             Case{replaced("\"normalDir\":-1", "\"normalDir\":-1.5"),
                  "waypoints[0]: normalDir: expected an integer, found number"},
             Case{replaced("\"x\":1.5", "\"x\":\"1.5\""),
                  "waypoints[0]: position: x: expected a number, found string"},
             Case{R"({"waypoints":[]})", "waypoints: 0 samples, a closed path needs at least 3"},
             Case{R"({"waypoints":{}})", "waypoints: expected an array, found object"},
         }) {
        std::string error;
        EXPECT_FALSE(ParseTrainPath(c.text, error)) << c.text;
        EXPECT_EQ(error, c.error);
    }
    std::string error;
    // The wording for broken JSON is left open; the test only asks that there is some message.
    EXPECT_FALSE(ParseTrainPath("{\"waypoints\":[", error));
    EXPECT_FALSE(error.empty());
}

TEST(TrainPathHolderTest, ValuesNoVehicleCanUseAreSetToSafeDefaultsAndReported) {
    struct Case {
        int32_t normalDir, cityIndex;
        bool repaired;
    };
    for (const Case& c :
         {Case{1, 11, false}, Case{-1, 0, false}, Case{0, 3, true}, Case{7, 3, true},
          Case{-1, 12, true}, Case{1, -1, true}, Case{-2, 99, true}}) {
        SCOPED_TRACE(testing::Message() << c.normalDir << " " << c.cityIndex);
        TrainPathHolder holder = ThreeSamples();
        // Sample 1 is the one on a station, so a cleared onStation can be told from one that was
        // never set.
        holder.waypoints[1].normalDir = c.normalDir;
        holder.waypoints[1].cityIndex = c.cityIndex;
        std::string error, repaired;
        auto read = ParseTrainPath(WriteTrainPath(holder), error, &repaired);
        ASSERT_TRUE(read) << error;
        // The report has to be empty exactly when nothing was changed, and the document is
        // accepted either way.
        EXPECT_EQ(repaired.empty(), !c.repaired) << repaired;
        const TrainPathItem& item = read->waypoints[1];
        EXPECT_TRUE(item.normalDir == -1 || item.normalDir == 1);
        EXPECT_GE(item.cityIndex, 0);
        EXPECT_LE(item.cityIndex, 11);
        const bool cityKnown = c.cityIndex >= 0 && c.cityIndex <= 11;
        EXPECT_EQ(item.onStation, cityKnown) << "no zone of a city that does not exist";
        // Only -1 survives as -1; 0, 7 and -2 all end up as 1.
        EXPECT_EQ(item.normalDir, c.normalDir == -1 ? -1 : 1);
    }
}

TEST(TrainPathHolderTest, TheRepairSaysHowManySamplesAndTheFirst) {
    // Sample 2 gets both faults and so counts in both parts of the report. Sample 0 comes first
    // for normalDir, hence its 5 is the value quoted.
    TrainPath path = ThreeSamples().waypoints;
    path[0].normalDir = 5;
    path[2].normalDir = 0;
    path[2].cityIndex = 40;
    EXPECT_EQ(RepairTrainPath(path),
              "2 samples with normalDir not -1 or 1, set to 1 (first waypoints[0]: 5); "
              "1 sample with cityIndex of no city, taken out of the station zone "
              "(first waypoints[2]: 40)");
    EXPECT_EQ(RepairTrainPath(path), "") << "a repaired path needs nothing more";
}

}  // namespace
