// A resource that fails to load costs one error line per run, however often it is asked for.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/ui/font.h"
#include "engine/ui/sprite.h"

using namespace engine;

namespace {

// One way of asking for a resource. Wrapping each loader in a function that returns bool lets a
// single loop drive loaders with different result types.
struct MissingResource {
    const char* name;
    std::function<bool()> load;  // true when something came back
};

TEST(ResourceFailuresTest, EachMissingResourceIsReportedOnceHoweverOftenItIsAskedFor) {
    // Remembered failures outlive a single test, so they are cleared first; a name that had
    // already failed would log nothing here.
    Resources::ForgetFailures();
    const std::vector<MissingResource> cases = {
        {"fonts/NoSuchFace", [] { return Font::Load("fonts/NoSuchFace") != nullptr; }},
        {"ui/hud/no_such_picture", [] { return LoadSprite("ui/hud/no_such_picture") != nullptr; }},
        {"sounds/no_such_clip", [] { return AudioClip::Load("sounds/no_such_clip") != nullptr; }},
        {"fonts/NoSuchSheet", [] { return !LoadSpriteSheet("fonts/NoSuchSheet").empty(); }},
    };
    LogCapture log;
    // 50 rounds over 4 resources make 200 failed loads, which may leave only 4 error lines.
    for (int use = 0; use < 50; ++use)
        for (const MissingResource& c : cases)
            EXPECT_FALSE(c.load()) << c.name;
    EXPECT_EQ(log.ErrorCount(), static_cast<int>(cases.size()));
    // The total alone could hide one name logged twice and another not at all, so each name is
    // counted too.
    for (const MissingResource& c : cases)
        EXPECT_EQ(log.Count(c.name), 1) << c.name;
    Resources::ForgetFailures();
}

TEST(ResourceFailuresTest, ADamagedTextIsReportedOnceAndANewTextIsReadAgain) {
    Resources::ForgetFailures();
    LogCapture log;
    // The text is found but cannot be parsed, which is a different failure from a missing file.
    // The caller gets an empty sheet in both cases.
    Resources::RegisterText("fonts/Sheet", "{not json");
    EXPECT_TRUE(LoadSpriteSheet("fonts/Sheet").empty());
    EXPECT_TRUE(LoadSpriteSheet("fonts/Sheet").empty());
    EXPECT_EQ(log.Count("Sprite sheet unreadable: fonts/Sheet"), 1);

    // No call to ForgetFailures stands between the two texts, so registering alone must make the
    // name readable again.
    Resources::RegisterText("fonts/Sheet", R"({"sprites": [{"name": "A", "rect": [0, 0, 8, 8]}]})");
    EXPECT_EQ(LoadSpriteSheet("fonts/Sheet").size(), 1u) << "registering forgets the failure";
    Resources::UnregisterText("fonts/Sheet");
    Resources::ForgetFailures();
}

TEST(ResourceFailuresTest, TheLineShowsOnlyPrintableCharacters) {
    Resources::ForgetFailures();
    LogCapture log;
    // The bytes 0x01, 0xff, the line break and 0x89 each turn into one question mark, which gives
    // the four in the expected text.
    Resources::ReportFailure("garbled", "bad: \x01\xff\n\x89PNG ok");
    // Failures are remembered by their first argument, so a second report under the same key is
    // dropped although its message differs.
    Resources::ReportFailure("garbled", "again");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text, "bad: ????PNG ok");
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
    EXPECT_TRUE(Resources::HasFailed("garbled"));
    Resources::ForgetFailures();
    EXPECT_FALSE(Resources::HasFailed("garbled"));
}

}  // namespace
