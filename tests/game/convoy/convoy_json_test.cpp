/*
 * Checks the stored JSON form of ConvoyManager in both directions: ToJson() against text written
 * by hand, and FromJson() against complete, partial and bad input. A new manager holds the
 * catalogue's ten trains; members absent from the text take the catalogue's values, and those
 * present win if they pass their checks. Good input must be read without a log line. Bad input
 * must give no manager at all and one error line, which names the path to the offending member.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "game/economy/convoy_manager.h"

using namespace railmoor;
using Models = Wagon::WagonModels;
using TrainModels = Train::TrainModels;

namespace {

// The comparison is by exact text, so the order of members and the number format count: real
// values carry a decimal even when whole, integers do not.
constexpr const char* kEmptyWagon =
    R"({"model":0,"cargo":-1,"carrying":0.0,"maxCapacity":0.0,"prefabName":"","cityOrigin":0,)"
    R"("cargoPrice":0.0,"cargoType":0})";

// The stored text of a catalogue train with all slots empty, written out by hand.
std::string FreshTrainText(int type, int slots, const std::string& prefab, int model) {
    std::string text = R"({"trainType":)" + std::to_string(type) + R"(,"maxSlots":)" +
                       std::to_string(slots) + R"(,"trainPrefabName":")" + prefab +
                       R"(","model":)" + std::to_string(model) + R"(,"WagonAttachedList":[)";
    // The comma goes before each wagon but the first, so zero slots would give a valid empty list.
    for (int i = 0; i < slots; ++i)
        text += (i ? "," : "") + std::string(kEmptyWagon);
    return text + "]}";
}

// Trains are listed in order of model, 0 to 9, so a train's position in the array is its model
// number. Slot() and the reader's model check depend on the same order.
std::string FreshManagerText() {
    std::string text = R"({"purchasedTrains":[)";
    text += FreshTrainText(0, 10, "Convoy/CONVOY_LK06", 0) + ",";
    text += FreshTrainText(0, 6, "Convoy/CONVOY_LK14", 1) + ",";
    text += FreshTrainText(0, 2, "Convoy/CONVOY_LS08", 2) + ",";
    text += FreshTrainText(1, 20, "Convoy/CONVOY_BACKTOVORTAN", 3) + ",";
    text += FreshTrainText(1, 11, "Convoy/CONVOY_TGV", 4) + ",";
    text += FreshTrainText(1, 3, "Convoy/CONVOY_LT50", 5) + ",";
    text += FreshTrainText(2, 8, "Convoy/CONVOY_181", 6) + ",";
    text += FreshTrainText(2, 4, "Convoy/CONVOY_TE10M", 7) + ",";
    text += FreshTrainText(2, 13, "Convoy/CONVOY_VIS31337", 8) + ",";
    text += FreshTrainText(2, 15, "Convoy/CONVOY_4268", 9);
    text += R"(],"SelectedTrainIndex":2,"_isNorthboundDirection":false,)"
            R"("wagonParking":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]})";
    return text;
}

Wagon& Slot(ConvoyManager& manager, TrainModels model, size_t slot) {
    // The enum value serves directly as the index. Neither index is checked here, so `slot` must
    // be below that train's slot count; the reference refers into the manager passed in.
    return manager.purchasedTrains[static_cast<size_t>(model)].WagonAttachedList[slot];
}

// Reads text that must be accepted without any log line.
ConvoyManager ReadGood(const std::string& text) {
    // The capture has to exist before the read, or lines logged by it would be missed.
    engine::LogCapture capture;
    auto manager = ConvoyManager::FromJson(text);
    // The streamed message is evaluated only when the expectation fails, and then there is at
    // least one line to index.
    EXPECT_TRUE(capture.Lines().empty()) << capture.Lines()[0].text;
    EXPECT_TRUE(manager.has_value()) << text;
    // On a refused read the failure is already recorded, and a fresh manager lets the calling test
    // run on instead of reading an empty optional.
    return manager.value_or(ConvoyManager());
}

}  // namespace

TEST(ConvoyJsonTest, AFreshManagerIsWrittenExactly) {
    std::string text = ConvoyManager().ToJson();
    // The opening is spelled out here without the helpers, so a slip in them cannot hide in it,
    // and a mismatch near the start gives a short message before the full comparison.
    const std::string start =
        R"({"purchasedTrains":[{"trainType":0,"maxSlots":10,"trainPrefabName":)"
        R"("Convoy/CONVOY_LK06","model":0,"WagonAttachedList":[{"model":0,"cargo":-1,)"
        R"("carrying":0.0,")";
    EXPECT_EQ(text.substr(0, start.size()), start);
    EXPECT_EQ(text, FreshManagerText());
}

TEST(ConvoyJsonTest, AFreshManagerReadsBackTheSame) {
    ConvoyManager back = ReadGood(ConvoyManager().ToJson());
    EXPECT_EQ(back, ConvoyManager());
    // Pins the default itself: the equality above compares two fresh managers and would hold for
    // whatever default they share.
    EXPECT_EQ(back.SelectedTrainIndex, 2);
}

TEST(ConvoyJsonTest, AModifiedManagerReadsBackTheSame) {
    ConvoyManager manager;
    Wagon coal(Models::Coal_Wagon, 12.5f);
    coal.cityOrigin = Cities::Chicago;
    Slot(manager, TrainModels::LK06, 0) = coal;
    // 0.1 has no exact binary form, unlike 12.5. It must be written as 0.1, not with the float's
    // extra digits, and still read back as the same float. Slot 9 is the last of this train's ten.
    Slot(manager, TrainModels::LK06, 9) = Wagon(Models::People_100, 0.1f);
    // A full load of 100 in the last of 15 slots, so the upper ends of both ranges are covered.
    Slot(manager, TrainModels::_4268, 14) = Wagon(Models::Gold_Wagon, 100);
    Slot(manager, TrainModels::LS08, 1) = Wagon(Models::Tank_Wagon, 0);
    manager.SelectedTrainIndex = 9;
    manager._isNorthboundDirection = true;
    manager.wagonParking[6] = 3;
    // The last parking entry at 20, the largest count the reader accepts.
    manager.wagonParking[15] = 20;

    std::string text = manager.ToJson();
    // Only model, load and city were given; cargo 1, the capacity of 100 and the prefab path
    // follow from the wagon's model.
    EXPECT_NE(text.find(R"({"model":6,"cargo":1,"carrying":12.5,"maxCapacity":100.0,)"
                        R"("prefabName":"Wagons/Wagon_OpenedBox01","cityOrigin":11,)"
                        R"("cargoPrice":0.0,"cargoType":0})"),
              std::string::npos);
    EXPECT_NE(text.find(R"("carrying":0.1,)"), std::string::npos);
    EXPECT_NE(text.find(R"("SelectedTrainIndex":9,"_isNorthboundDirection":true,)"
                        R"("wagonParking":[0,0,0,0,0,0,3,0,0,0,0,0,0,0,0,20]})"),
              std::string::npos);
    EXPECT_EQ(ReadGood(text), manager);
}

TEST(ConvoyJsonTest, StoredSlotsAndPathsWinOverTheCatalogue) {
    ConvoyManager manager;
    Train& ls08 = manager.purchasedTrains[2];
    // Raises the catalogue's 2 slots to 3. The list below has to fit this number, since a list
    // longer than maxSlots is refused.
    ls08.maxSlots = 3;
    ls08.trainPrefabName = "Convoy/Other";
    ls08.WagonAttachedList = {Wagon(Models::Corn_Wagon, 5), Wagon(Models::Empty, 0),
                              Wagon(Models::Fruit_Wagon, 1)};
    ConvoyManager back = ReadGood(manager.ToJson());
    EXPECT_EQ(back.purchasedTrains[2], ls08);
    // MaxSlots() is asked of the manager, not of a train. It gives 3 here because train 2 is the
    // one selected by default.
    EXPECT_EQ(back.MaxSlots(), 3);
}

TEST(ConvoyJsonTest, MissingMembersComeFromTheCatalogue) {
    EXPECT_EQ(ReadGood("{}"), ConvoyManager());

    ConvoyManager expected;
    expected.SelectedTrainIndex = 5;
    EXPECT_EQ(ReadGood(R"({"SelectedTrainIndex":5})"), expected);

    // A short parking list fills the entries from the front and leaves the rest at zero.
    ConvoyManager parked = ReadGood(R"({"wagonParking":[1,2]})");
    EXPECT_EQ(parked.wagonParking[0], 1);
    EXPECT_EQ(parked.wagonParking[1], 2);
    for (size_t i = 2; i < 16; ++i)
        EXPECT_EQ(parked.wagonParking[i], 0) << i;
}

TEST(ConvoyJsonTest, MissingTrainAndWagonMembers) {
    // Train 0 gives only one wagon with only its model; train 1 is an empty object; trains 2 to
    // 9 are absent.
    ConvoyManager back = ReadGood(
        R"({"purchasedTrains":[{"WagonAttachedList":[{"model":6},{"model":3,"carrying":5}]},{}]})");
    ConvoyManager expected;
    // The expected wagons are built from model and load alone, so equality shows that the reader
    // took cargo, capacity and prefab path from the model as well.
    Slot(expected, TrainModels::LK06, 0) = Wagon(Models::Coal_Wagon, 0);
    Slot(expected, TrainModels::LK06, 1) = Wagon(Models::People_50, 5);
    EXPECT_EQ(back, expected);
    EXPECT_EQ(back.purchasedTrains[0].WagonAttachedList.size(), 10u) << "padded to maxSlots";
}

TEST(ConvoyJsonTest, AShortSlotListIsPaddedWithEmptyWagons) {
    // Trains are matched by position, so two empty objects are needed to reach the third. Its
    // stored maxSlots of 4 replaces the catalogue's 2 and also decides the padding: one wagon
    // given, three empty ones added.
    ConvoyManager back =
        ReadGood(R"({"purchasedTrains":[{},{},{"maxSlots":4,"WagonAttachedList":[{"model":1}]}]})");
    const Train& ls08 = back.purchasedTrains[2];
    // Stops the test on a wrong size, because the lines below index up to slot 3.
    ASSERT_EQ(ls08.WagonAttachedList.size(), 4u);
    EXPECT_EQ(ls08.WagonAttachedList[0], Wagon(Models::People_20, 0));
    for (size_t i = 1; i < 4; ++i)
        EXPECT_EQ(ls08.WagonAttachedList[i], Wagon(Models::Empty, 0));
}

TEST(ConvoyJsonTest, BadInputsAreRefusedWithOneErrorLine) {
    struct Case {
        const char* text;
        // Looked for anywhere in the error line, so a case may leave out the start of the path, as
        // many of the wagon cases do.
        const char* fragment;
    };
    // Limits can depend on other members. Carrying may go up to the wagon's capacity: 100 for
    // model 6, 10 if the text stores maxCapacity 10, and 0 for a wagon without a model, so even 1
    // is refused there. A train's model must equal its position, which is why model 1 in the first
    // place fails. Types are strict: 2.0 is no integer and 1 is no boolean. 1e39 is a valid JSON
    // number but exceeds the largest float, about 3.4e38.
    const Case cases[] = {
        {"", "parse error"},
        {"not json", "parse error"},
        {R"({"SelectedTrainIndex":2,)", "parse error"},
        {"[]", "expected an object, found array"},
        {R"({"purchasedTrains":5})", "purchasedTrains: expected an array, found number"},
        {R"({"purchasedTrains":[{},{},{},{},{},{},{},{},{},{},{}]})",
         "purchasedTrains: more than 10 elements"},
        {R"({"purchasedTrains":[3]})", "purchasedTrains[0]: expected an object, found number"},
        {R"({"purchasedTrains":[{"model":1}]})",
         "purchasedTrains[0]: model: LK14 where LK06 belongs"},
        {R"({"purchasedTrains":[{},{"model":12}]})",
         "purchasedTrains[1]: model: 12 is outside 0..9"},
        {R"({"purchasedTrains":[{"trainType":3}]})",
         "purchasedTrains[0]: trainType: 3 is outside 0..2"},
        {R"({"purchasedTrains":[{"maxSlots":-1}]})",
         "purchasedTrains[0]: maxSlots: -1 is outside 0.."},
        {R"({"purchasedTrains":[{"maxSlots":99999999999}]})",
         "purchasedTrains[0]: maxSlots: 99999999999 is out of range"},
        {R"({"purchasedTrains":[{"maxSlots":"2"}]})",
         "purchasedTrains[0]: maxSlots: expected an integer, found string"},
        {R"({"purchasedTrains":[{"trainPrefabName":7}]})",
         "purchasedTrains[0]: trainPrefabName: expected a string, found number"},
        {R"({"purchasedTrains":[{},{},{"WagonAttachedList":[{},{},{}]}]})",
         "purchasedTrains[2]: WagonAttachedList: more than 2 elements"},
        {R"({"purchasedTrains":[{"WagonAttachedList":{}}]})",
         "purchasedTrains[0]: WagonAttachedList: expected an array, found object"},
        {R"({"purchasedTrains":[{"WagonAttachedList":[{"model":16}]}]})",
         "purchasedTrains[0]: WagonAttachedList[0]: model: 16 is outside 0..15"},
        {R"({"purchasedTrains":[{"WagonAttachedList":[{},{"model":6,"cargo":2}]}]})",
         "purchasedTrains[0]: WagonAttachedList[1]: cargo: Wood_Logs does not match model "
         "Coal_Wagon"},
        {R"({"purchasedTrains":[{"WagonAttachedList":[{"model":6,"carrying":100.5}]}]})",
         "WagonAttachedList[0]: carrying: 100.5 is outside 0..100"},
        {R"({"purchasedTrains":[{"WagonAttachedList":[{"model":1,"carrying":-1}]}]})",
         "WagonAttachedList[0]: carrying: -1 is outside 0..20"},
        {R"({"purchasedTrains":[{"WagonAttachedList":[{"carrying":1}]}]})",
         "WagonAttachedList[0]: carrying: 1 is outside 0..0"},
        {R"({"purchasedTrains":[{"WagonAttachedList":[{"model":6,"maxCapacity":10,"carrying":50}]}]})",
         "WagonAttachedList[0]: carrying: 50 is outside 0..10"},
        {R"({"purchasedTrains":[{"WagonAttachedList":[{"model":6,"carrying":"full"}]}]})",
         "WagonAttachedList[0]: carrying: expected a number, found string"},
        {R"({"purchasedTrains":[{"WagonAttachedList":[{"cityOrigin":12}]}]})",
         "WagonAttachedList[0]: cityOrigin: 12 is outside 0..11"},
        {R"({"purchasedTrains":[{"WagonAttachedList":[{"cargoType":-2}]}]})",
         "WagonAttachedList[0]: cargoType: -2 is outside -1..10"},
        {R"({"purchasedTrains":[{"WagonAttachedList":[{"prefabName":null}]}]})",
         "WagonAttachedList[0]: prefabName: expected a string, found null"},
        {R"({"purchasedTrains":[{"WagonAttachedList":[{"cargoPrice":1e39}]}]})",
         "WagonAttachedList[0]: cargoPrice: 1e+39 is out of range"},
        {R"({"SelectedTrainIndex":10})", "SelectedTrainIndex: 10 is outside 0..9"},
        {R"({"SelectedTrainIndex":-1})", "SelectedTrainIndex: -1 is outside 0..9"},
        {R"({"SelectedTrainIndex":2.0})", "SelectedTrainIndex: expected an integer, found number"},
        {R"({"_isNorthboundDirection":1})",
         "_isNorthboundDirection: expected true or false, found number"},
        {R"({"wagonParking":[0,-1]})", "wagonParking[1]: -1 is outside 0..20"},
        {R"({"wagonParking":[21]})", "wagonParking[0]: 21 is outside 0..20"},
        {R"({"wagonParking":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]})",
         "wagonParking: more than 16 elements"},
        {R"({"wagonParking":["3"]})", "wagonParking[0]: expected an integer, found string"},
        {R"({"wagonParking":3})", "wagonParking: expected an array, found number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A new capture for each case, so the count of one line belongs to this text alone.
        engine::LogCapture capture;
        EXPECT_FALSE(ConvoyManager::FromJson(c.text).has_value());
        ASSERT_EQ(capture.Lines().size(), 1u);
        EXPECT_EQ(capture.Lines()[0].level, engine::LogLevel::Error);
        EXPECT_NE(capture.Lines()[0].text.find(c.fragment), std::string::npos)
            << capture.Lines()[0].text;
    }
}

TEST(ConvoyJsonTest, AnErrorLateInTheTextStillRefusesEverything) {
    // Everything before the bad park count is valid; nothing of it may be used.
    ConvoyManager manager;
    Slot(manager, TrainModels::LK06, 0) = Wagon(Models::Coal_Wagon, 30);
    std::string text = manager.ToJson();
    // The parking list is the last array in the text, so searching from the end finds its opening
    // and not an earlier one. Its first count turns from 0 into -5 and the rest stays well formed,
    // which makes this a range error and not a parse error.
    text.replace(text.rfind("[0,"), 3, "[-5,");
    engine::LogCapture capture;
    EXPECT_FALSE(ConvoyManager::FromJson(text).has_value());
    EXPECT_EQ(capture.ErrorCount(), 1);
}
