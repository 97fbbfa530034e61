/*
 * Checks that floats are printed briefly yet read back to the same value, and that reading refuses
 * wrong types and ranges with an error that says where the fault is. Parsing and reading report
 * failure through their result and an error string passed in, and a refused value leaves the
 * caller's variable as it was. Most tests turn text into a Json with ParseOrDie, then use Get for
 * a bare value or the Read functions for a member of an object. Dump is the way back to text.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "engine/core/json.h"

using engine::Json;
namespace json = engine::json;

namespace {

// A parse error marks the test as failed but does not stop it: the caller goes on with a default
// Json.
Json ParseOrDie(std::string_view text) {
    std::string error;
    auto value = json::Parse(text, error);
    EXPECT_TRUE(value.has_value()) << error;
    return value.value_or(Json());
}

float FloatFromBits(uint32_t bits) {
    float value;
    // Copying the bytes is the defined way to reinterpret them; reading through a cast pointer
    // would break the aliasing rules.
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

}  // namespace

TEST(JsonFloatTest, PrintsTheShortestTextOfTheFloat) {
    struct Case {
        float value;
        const char* text;
    };
    // Printed as a double, 0.1f would come out as 0.10000000149011612, so the writer has to work
    // from the float. Whole values keep their ".0", which marks them as floats when read again.
    const Case cases[] = {
        {0.1f, "0.1"},
        {12.5f, "12.5"},
        {0.3f, "0.3"},
        {1.1f, "1.1"},
        {-3.25f, "-3.25"},
        {100.0f, "100.0"},
        {0.0f, "0.0"},
        {1e-7f, "1e-07"},
        {3.4028235e38f, "3.4028235e+38"},
        {16777216.0f, "16777216.0"},
        {5000.75f, "5000.75"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(json::Dump(json::Number(c.value)), c.text) << c.text;
}

TEST(JsonFloatTest, TextReadsBackToTheSameFloat) {
    // The limits cover the smallest normal float, the largest of either sign and the smallest
    // subnormal one.
    std::vector<float> values = {0.1f, 12.5f, FLT_MIN, FLT_MAX, -FLT_MAX, FLT_TRUE_MIN,
                                 // The one float whose shortest text, read as a double, rounds
                                 // to a neighbouring float.
                                 FloatFromBits(0x15ae43fdu)};
    // The fixed seed makes every run test the same values, so a failure can be repeated.
    std::mt19937 random(20161223);
    for (int i = 0; i < 20000; ++i) {
        float value = FloatFromBits(static_cast<uint32_t>(random()));
        // Random bits can also form infinities and NaN. JSON has no number for them, and NaN would
        // not compare equal to itself.
        if (std::isfinite(value))
            values.push_back(value);
    }
    for (float value : values) {
        Json back = ParseOrDie(json::Dump(json::Number(value)));
        float read = 0;
        std::string error;
        ASSERT_TRUE(json::Get(back, read, error)) << error;
        ASSERT_EQ(read, value) << json::Dump(back);
    }
}

TEST(JsonFloatTest, KeepsMoreDigitsWhereTheShortestTextWouldNotReadBack) {
    // 0x15ae43fd is 7.038531e-26; that text read as a double and then rounded to a float gives
    // the neighbouring float, so the writer must not hand it on as it is.
    float value = FloatFromBits(0x15ae43fdu);
    // Confirms the premise first: going from this text to a double and then to a float rounds
    // twice and misses the value.
    double via_text = std::strtod("7.038531e-26", nullptr);
    EXPECT_NE(static_cast<float>(via_text), value);
    // Narrowing the stored double must give the float back, however many digits that takes.
    EXPECT_EQ(static_cast<float>(json::Number(value).get<double>()), value);
}

TEST(JsonReadTest, IntegersMustBeWholeAndFitInThirtyTwoBits) {
    struct Case {
        const char* text;
        bool ok;
        int32_t value;
        const char* error;
    };
    // The limits of int32_t are accepted and one step beyond either is refused. 2.0 is refused
    // although it is whole, because it was written as a floating-point number.
    const Case cases[] = {
        {"5", true, 5, ""},
        {"-2147483648", true, INT32_MIN, ""},
        {"2147483647", true, INT32_MAX, ""},
        {"2147483648", false, 0, "2147483648 is out of range"},
        {"-2147483649", false, 0, "-2147483649 is out of range"},
        {"2.5", false, 0, "expected an integer, found number"},
        {"2.0", false, 0, "expected an integer, found number"},
        {"\"5\"", false, 0, "expected an integer, found string"},
        {"true", false, 0, "expected an integer, found boolean"},
        {"null", false, 0, "expected an integer, found null"},
    };
    for (const Case& c : cases) {
        // No row expects 77, so finding it afterwards proves that a refused read did not write to
        // the variable.
        int32_t out = 77;
        std::string error;
        EXPECT_EQ(json::Get(ParseOrDie(c.text), out, error), c.ok) << c.text;
        EXPECT_EQ(out, c.ok ? c.value : 77) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

TEST(JsonReadTest, FloatsAcceptIntegersAndRefuseWhatAFloatCannotHold) {
    struct Case {
        const char* text;
        bool ok;
        float value;
    };
    // 1e39 fits a double but exceeds FLT_MAX, about 3.4e38, so it has to be refused and not turned
    // into infinity.
    const Case cases[] = {
        {"12", true, 12.0f}, {"-0.5", true, -0.5f}, {"3.4028235e38", true, FLT_MAX},
        {"1e39", false, 0},  {"-1e39", false, 0},   {"\"1\"", false, 0},
        {"[1]", false, 0},
    };
    for (const Case& c : cases) {
        float out = 7;
        std::string error;
        EXPECT_EQ(json::Get(ParseOrDie(c.text), out, error), c.ok) << c.text;
        EXPECT_EQ(out, c.ok ? c.value : 7) << c.text;
        // Only the presence of a message is checked here, not its wording.
        EXPECT_EQ(error.empty(), c.ok) << c.text;
    }
}

TEST(JsonReadTest, MembersOfEachKind) {
    Json record = ParseOrDie(R"({"count":3,"mass":2.5,"on":true,"name":"LS08"})");
    int32_t count = 0;
    float mass = 0;
    bool on = false;
    std::string name;
    std::string error;
    EXPECT_TRUE(json::Read(record, "count", count, error));
    EXPECT_TRUE(json::Read(record, "mass", mass, error));
    EXPECT_TRUE(json::Read(record, "on", on, error));
    EXPECT_TRUE(json::Read(record, "name", name, error));
    EXPECT_EQ(count, 3);
    EXPECT_EQ(mass, 2.5f);
    EXPECT_TRUE(on);
    EXPECT_EQ(name, "LS08");
    // The four reads share one error string, which successful reads leave empty.
    EXPECT_EQ(error, "");
}

TEST(JsonReadTest, AMissingMemberKeepsTheDefault) {
    Json record = ParseOrDie(R"({"other":1})");
    int32_t count = 42;
    std::string name = "default";
    std::string error;
    EXPECT_TRUE(json::Read(record, "count", count, error));
    EXPECT_TRUE(json::Read(record, "name", name, error));
    // The count of 42 lies outside 0..10, so this would fail if the default were checked too.
    EXPECT_TRUE(json::ReadInRange(record, "count", count, 0, 10, error))
        << "a missing member is not checked against the range";
    EXPECT_EQ(count, 42);
    EXPECT_EQ(name, "default");
}

TEST(JsonReadTest, AWrongMemberIsNamedAndLeavesTheDefault) {
    // A null member is present with the wrong type, so it is an error, unlike a missing one. The
    // number 1 does not pass for true either.
    Json record = ParseOrDie(R"({"on":1,"name":null,"mass":"heavy"})");
    bool on = false;
    std::string name = "x";
    float mass = 1;
    std::string error;
    EXPECT_FALSE(json::Read(record, "on", on, error));
    EXPECT_EQ(error, "on: expected true or false, found number");
    EXPECT_FALSE(json::Read(record, "name", name, error));
    EXPECT_EQ(error, "name: expected a string, found null");
    EXPECT_FALSE(json::Read(record, "mass", mass, error));
    // Each failed read replaces the text of the one before, so the string holds only the latest
    // fault.
    EXPECT_EQ(error, "mass: expected a number, found string");
    EXPECT_FALSE(on);
    EXPECT_EQ(name, "x");
    EXPECT_EQ(mass, 1);
}

TEST(JsonReadTest, MembersOfSomethingThatIsNotAnObject) {
    int32_t count = 1;
    std::string error;
    EXPECT_FALSE(json::Read(ParseOrDie("[1,2]"), "count", count, error));
    // The message has no member name in front, because the record itself is at fault.
    EXPECT_EQ(error, "expected an object, found array");
    EXPECT_EQ(count, 1);
}

TEST(JsonReadTest, RangesAndEnumerations) {
    // The enumeration starts below zero, so the range check has to work on signed values.
    enum class Colour : int32_t { Red = -1, Green = 0, Blue = 1 };
    Json record = ParseOrDie(R"({"ok":1,"low":-2,"high":2,"slots":21})");
    Colour colour = Colour::Red;
    std::string error;
    // The value 1 is Blue, the upper bound itself, so the bounds are inclusive.
    EXPECT_TRUE(json::ReadEnum(record, "ok", colour, Colour::Red, Colour::Blue, error));
    EXPECT_EQ(colour, Colour::Blue);
    EXPECT_FALSE(json::ReadEnum(record, "low", colour, Colour::Red, Colour::Blue, error));
    EXPECT_EQ(error, "low: -2 is outside -1..1");
    EXPECT_FALSE(json::ReadEnum(record, "high", colour, Colour::Red, Colour::Blue, error));
    EXPECT_EQ(error, "high: 2 is outside -1..1");
    // Still Blue from the first read: neither refused value was stored.
    EXPECT_EQ(colour, Colour::Blue);
    int32_t slots = 3;
    EXPECT_FALSE(json::ReadInRange(record, "slots", slots, 0, 20, error));
    EXPECT_EQ(error, "slots: 21 is outside 0..20");
    EXPECT_EQ(slots, 3);
}

// The zero defaults are what an element gets for a member it leaves out.
struct Point {
    int32_t x = 0;
    int32_t y = 0;
};

// Reads at most three points. ReadArray calls the lambda for an element with a separate error
// string and puts the array's name and the index in front of what the lambda reports.
bool ReadPoints(const Json& record, std::vector<Point>& points, std::string& error) {
    return json::ReadArray(record, "points", 3, error,
                           [&](const Json& element, std::size_t, std::string& point_error) {
                               // A fresh Point for each element, so a missing member gets 0 and
                               // not the value of the element before.
                               Point p;
                               if (!json::Read(element, "x", p.x, point_error) ||
                                   !json::Read(element, "y", p.y, point_error))
                                   return false;
                               // Reached only when both members were read, so a bad element is not
                               // added; points read before it stay in the vector.
                               points.push_back(p);
                               return true;
                           });
}

TEST(JsonArrayTest, ReadsEachElementInOrder) {
    std::vector<Point> points;
    std::string error;
    // The second and third elements leave members out, which is allowed and gives 0.
    ASSERT_TRUE(ReadPoints(ParseOrDie(R"({"points":[{"x":1},{"y":2},{}]})"), points, error));
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[0].x, 1);
    EXPECT_EQ(points[1].y, 2);
    EXPECT_EQ(points[2].x, 0);
}

TEST(JsonArrayTest, AMissingArrayReadsNothing) {
    std::vector<Point> points;
    std::string error;
    // A missing array counts as success, as a missing plain member does.
    EXPECT_TRUE(ReadPoints(ParseOrDie("{}"), points, error));
    EXPECT_TRUE(points.empty());
}

TEST(JsonArrayTest, ErrorsNameThePathToTheBadValue) {
    struct Case {
        const char* text;
        const char* error;
    };
    // In the first case Read reports "y: expected an integer, found string" and ReadArray adds
    // "points[1]: ", counting from 0. The last case has four elements against the limit of 3.
    const Case cases[] = {
        {R"({"points":[{"x":1},{"x":1,"y":"2"}]})",
         "points[1]: y: expected an integer, found string"},
        {R"({"points":[{},7]})", "points[1]: expected an object, found number"},
        {R"({"points":{"x":1}})", "points: expected an array, found object"},
        {R"({"points":[{},{},{},{}]})", "points: more than 3 elements"},
    };
    for (const Case& c : cases) {
        std::vector<Point> points;
        std::string error;
        EXPECT_FALSE(ReadPoints(ParseOrDie(c.text), points, error)) << c.text;
        EXPECT_EQ(error, c.error);
    }
}

TEST(JsonTextTest, ParseFailuresReportInsteadOfThrowing) {
    // Empty text, bare words, a trailing comma, text that breaks off and a missing comma.
    for (const char* text : {"", "not json", "{\"a\":1,}", "{\"a\":", "[1 2]"}) {
        std::string error;
        EXPECT_FALSE(json::Parse(text, error).has_value()) << text;
        // Only this part of the message is checked, so the rest of its wording can change.
        EXPECT_NE(error.find("parse error"), std::string::npos) << text << ": " << error;
    }
}

TEST(JsonTextTest, DumpIsCompactAndKeepsMemberOrder) {
    // The names are added out of alphabetical order, so a sorting object type would fail here. The
    // last check does the same for parsed text.
    Json record = Json::object();
    record["zeta"] = 1;
    record["alpha"] = Json::array({true, false});
    record["mid"] = "text";
    EXPECT_EQ(json::Dump(record), R"({"zeta":1,"alpha":[true,false],"mid":"text"})");
    EXPECT_EQ(json::Dump(ParseOrDie(R"({ "b" : 1 , "a" : 2 })")), R"({"b":1,"a":2})");
}

TEST(JsonTextTest, DumpSurvivesBytesThatAreNotUtf8) {
    Json record = Json::object();
    // The byte 0xff cannot occur in UTF-8, so a strict writer would throw here.
    record["name"] = std::string("Wagon\xff");
    std::string text;
    EXPECT_NO_THROW(text = json::Dump(record));
    // Calling rfind from position 0 tests the prefix only, which leaves open what is written in
    // place of the bad byte.
    EXPECT_EQ(text.rfind("{\"name\":\"Wagon", 0), 0u);
}
