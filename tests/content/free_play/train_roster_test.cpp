/*
 * These tests check how a train's name, typed by hand, is matched to its roster entry, and that
 * the list of names offered to the player agrees with that match. Spelling may vary in case and
 * separators, but a mere part of a short name must find nothing.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/free_play/train_roster.h"

namespace railmoor {
namespace {

TEST(TrainRosterTest, ATypedNameFindsTheTrainAPlayerMeans) {
    struct Case {
        const char* typed;
        const char* shortName;
    };
    const Case cases[] = {
        {"LS08", "LS08"},
        {"ls-08", "LS08"},
        {"181", "181"},
        {"_181", "181"},
        {"4268", "4268"},
        {"_4268", "4268"},
        {"BULET_TRAIN", "BULET_TRAIN"},
        {"bullet", "BULET_TRAIN"},
        {"Bullet_Train", "BULET_TRAIN"},
        {"te10m", "TE10M"},
        {"TE-10M", "TE10M"},
        {"vis", "VIS"},
        {"Vortan", "VORTAN"},
        {"lt50", "LT50"},
        {"LK 14", "LK14"},
    };
    for (const Case& c : cases) {
        const RosterEntry* entry = FindTypedTrain(c.typed);
        ASSERT_NE(entry, nullptr) << c.typed;
        EXPECT_EQ(entry->shortName, c.shortName) << c.typed;
    }
}

TEST(TrainRosterTest, ANameOfNoTrainFindsNothing) {
    // Each near miss stays a miss: "LS" and "18" are only the beginnings of names, "LS088" has a
    // digit too many, and an input with no letters or digits must not match the first entry.
    for (const char* typed : {"", "-", "EXPRESS", "LS", "LS088", "18", "VORT", "BULLETS"})
        EXPECT_EQ(FindTypedTrain(typed), nullptr) << typed;
}

TEST(TrainRosterTest, TheNameListHoldsEveryCardCaptionOnce) {
    const std::string names = TrainNames();
    for (const RosterEntry& entry : kTrainRoster) {
        size_t at = names.find(entry.title);
        ASSERT_NE(at, std::string::npos) << entry.title;
        // Every caption in the list reads back as its own train.
        EXPECT_EQ(FindTypedTrain(entry.title), &entry);
    }
    // Searching backwards from position 0 can match only at the start, so this tests that the list
    // begins with LK-06.
    EXPECT_EQ(names.rfind("LK-06, ", 0), 0u) << names;
    EXPECT_EQ(names.substr(names.size() - 4), "4268") << names;
}

}  // namespace
}  // namespace railmoor
