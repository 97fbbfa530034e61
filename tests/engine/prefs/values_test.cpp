/*
 * Checks that preferences return exactly what was written, from memory and after the file is
 * reopened. Most tests follow one path: open the store file, write, close, open again and read, so
 * the second read depends on what reached the file. The store is one process-wide object behind
 * free functions, so the fixture switches it to an empty in-memory store before and after each
 * test. Switching to memory also drops values that remain readable after a close.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/log.h"
#include "engine/prefs/preferences.h"
#include "tests/engine/prefs/prefs_test_support.h"

namespace prefs = engine::prefs;
using prefs_testing::StoreFolderTest;

namespace {

using Value = std::variant<int32_t, float, std::string>;

struct Entry {
    std::string key;
    Value value;
};

// The type held by the variant picks the setter, so the table entry decides the type under which
// the key is stored.
void Write(const Entry& entry) {
    if (const auto* i = std::get_if<int32_t>(&entry.value))
        prefs::SetInt(entry.key, *i);
    else if (const auto* f = std::get_if<float>(&entry.value))
        prefs::SetFloat(entry.key, *f);
    else
        prefs::SetString(entry.key, std::get<std::string>(entry.value));
}

// Floats are compared bit for bit: exact round trips, -0 and NaN included.
void ExpectStored(const Entry& entry) {
    SCOPED_TRACE("key \"" + entry.key + "\"");
    EXPECT_TRUE(prefs::HasKey(entry.key));
    // No entry holds 12345, 123.0f or "fallback", so a key that is missing or stored under another
    // type cannot pass for a match.
    if (const auto* i = std::get_if<int32_t>(&entry.value)) {
        EXPECT_EQ(prefs::GetInt(entry.key, 12345), *i);
    } else if (const auto* f = std::get_if<float>(&entry.value)) {
        EXPECT_EQ(std::bit_cast<uint32_t>(prefs::GetFloat(entry.key, 123.0f)),
                  std::bit_cast<uint32_t>(*f));
    } else {
        EXPECT_EQ(prefs::GetString(entry.key, "fallback"), std::get<std::string>(entry.value));
    }
}

// The strings with a nul give their length, 4 + 1 + 5 = 10 for "left\0right", since building from
// the literal alone would stop at "left". Keys with quotes, SQL text or placeholder names would
// break or change a statement that had them pasted in.
std::vector<Entry> AwkwardEntries() {
    using Limits = std::numeric_limits<float>;
    return {
        {"int zero", 0},
        {"int minus one", -1},
        {"int max", std::numeric_limits<int32_t>::max()},
        {"int min", std::numeric_limits<int32_t>::min()},
        // 0.1f is not 0.1: a trip through double text or rounding would change its bits.
        {"float tenth", 0.1f},
        {"float cash", 5000.75f},
        {"float negative zero", -0.0f},
        {"float smallest subnormal", Limits::denorm_min()},
        {"float max", Limits::max()},
        {"float lowest", Limits::lowest()},
        {"float infinity", Limits::infinity()},
        {"float minus infinity", -Limits::infinity()},
        {"float nan", Limits::quiet_NaN()},
        {"string empty", std::string()},
        {"string unicode", std::string("Z\u00fcrich \u2014 \u6771\u4eac \U0001F682")},
        {"string with nul", std::string("left\0right", 10)},
        {"string json", std::string(R"({"trains":[{"name":"LS08","wagons":[]}]})")},
        {"string long", std::string(200000, 'x')},
        {"", std::string("the empty key")},
        {"it's", 1},
        {"\"double\" quotes", 2},
        {"Robert'); DROP TABLE prefs;--", 3},
        {"?1 ?2 :key @key $key %_*", 4},
        {"\u00e9t\u00e9 \U0001F682", 5},
        {std::string("key\0hidden", 10), 6},
    };
}

class ValuesTest : public StoreFolderTest {};

TEST_F(ValuesTest, MissingKeysReadAsZeroOrTheFallback) {
    // The first pass uses the in-memory store from SetUp, the second a new file with nothing in
    // it.
    for (bool on_file : {false, true}) {
        SCOPED_TRACE(on_file ? "store file" : "memory");
        if (on_file)
            prefs::Open(file);
        EXPECT_FALSE(prefs::HasKey("Railmoor2016-Corvane"));
        EXPECT_EQ(prefs::GetInt("FIRSTTIME"), 0);
        EXPECT_EQ(prefs::GetFloat("INAPP_PURCHASED_CASH"), 0.0f);
        EXPECT_EQ(prefs::GetString("LASTSTATION"), "");
        EXPECT_EQ(prefs::GetInt("FIRSTTIME", 7), 7);
        EXPECT_EQ(prefs::GetFloat("INAPP_PURCHASED_CASH", 2.5f), 2.5f);
        EXPECT_EQ(prefs::GetString("LASTSTATION", "New_York"), "New_York");
    }
}

TEST_F(ValuesTest, EveryValueAndKeyReadsBackExactlyFromMemoryAndFromTheFile) {
    const std::vector<Entry> entries = AwkwardEntries();
    prefs::Open(file);
    for (const Entry& entry : entries)
        Write(entry);
    for (const Entry& entry : entries)
        ExpectStored(entry);

    prefs::Close();
    // Values stay readable after Close, so they are dropped here to make sure the second pass is
    // served from the file.
    prefs::OpenInMemory();
    ASSERT_FALSE(prefs::HasKey("int max"));
    prefs::Open(file);
    for (const Entry& entry : entries)
        ExpectStored(entry);
    prefs::Close();
    EXPECT_EQ(prefs_testing::IntegrityCheck(file), "ok");
}

TEST_F(ValuesTest, AKeyOfAnotherTypeReadsAsMissingAndAWriteChangesItsType) {
    prefs::Open(file);
    prefs::SetInt("LASTDIRECTION", -1);
    EXPECT_TRUE(prefs::HasKey("LASTDIRECTION"));
    EXPECT_EQ(prefs::GetFloat("LASTDIRECTION", 9.5f), 9.5f);
    EXPECT_EQ(prefs::GetString("LASTDIRECTION", "none"), "none");
    EXPECT_EQ(prefs::GetInt("LASTDIRECTION", 5), -1);

    // A key holds one value of one type: the string replaces the int instead of sitting beside it.
    // Reopening shows that the int is gone from the file too, so GetInt returns its fallback, 5.
    prefs::SetString("LASTDIRECTION", "north");
    prefs::Close();
    prefs::Open(file);
    EXPECT_EQ(prefs::GetInt("LASTDIRECTION", 5), 5);
    EXPECT_EQ(prefs::GetString("LASTDIRECTION"), "north");
}

TEST_F(ValuesTest, OverwritesReachTheFileIncludingSignOfZero) {
    prefs::Open(file);
    prefs::SetFloat("pose-x", 0.0f);
    prefs::SetFloat("pose-x", 0.0f);
    // 0.0f == -0.0f is true, so a store that skipped unchanged values by comparing with == would
    // drop this write and lose the sign.
    prefs::SetFloat("pose-x", -0.0f);
    prefs::SetInt("count", 1);
    prefs::SetInt("count", 2);
    prefs::SetString("name", "first");
    prefs::SetString("name", "second");
    prefs::Close();
    prefs::Open(file);
    // The fallback is positive, so a missing key fails this check as well.
    EXPECT_TRUE(std::signbit(prefs::GetFloat("pose-x", 1.0f)));
    EXPECT_EQ(prefs::GetInt("count"), 2);
    EXPECT_EQ(prefs::GetString("name"), "second");
}

TEST_F(ValuesTest, DeletesAreStoredLikeWrites) {
    prefs::Open(file);
    prefs::SetInt("a", 1);
    prefs::SetFloat("b", 2.0f);
    prefs::SetString("c", "three");
    // Saving first means that deleting "b" has to undo something already written out, not just
    // cancel a pending change.
    prefs::Save();

    prefs::DeleteKey("b");
    prefs::DeleteKey("never written");
    EXPECT_FALSE(prefs::HasKey("b"));
    EXPECT_EQ(prefs::GetFloat("b", -1.0f), -1.0f);
    EXPECT_TRUE(prefs::HasKey("a"));
    prefs::Close();
    prefs::Open(file);
    EXPECT_TRUE(prefs::HasKey("a"));
    EXPECT_FALSE(prefs::HasKey("b"));
    EXPECT_EQ(prefs::GetString("c"), "three");

    prefs::DeleteAll();
    for (const char* key : {"a", "b", "c"})
        EXPECT_FALSE(prefs::HasKey(key)) << key;
    // Written straight after DeleteAll with no Save between them, so the two must reach the file
    // in this order or "after" is lost.
    prefs::SetInt("after", 4);
    prefs::Close();
    prefs::Open(file);
    for (const char* key : {"a", "b", "c"})
        EXPECT_FALSE(prefs::HasKey(key)) << key;
    EXPECT_EQ(prefs::GetInt("after"), 4);
}

TEST_F(ValuesTest, ManyValuesSurviveCloseAndOpen) {
    prefs::Open(file);
    for (int i = 0; i < 2000; ++i)
        prefs::SetInt("city-" + std::to_string(i), i * 3);
    prefs::Close();
    prefs::OpenInMemory();
    prefs::Open(file);
    // ASSERT stops at the first wrong value instead of reporting up to 2000 of them.
    for (int i = 0; i < 2000; ++i)
        ASSERT_EQ(prefs::GetInt("city-" + std::to_string(i)), i * 3);
}

TEST_F(ValuesTest, OpenCreatesMissingFolders) {
    // Two folder levels are missing here, and one has a space in its name.
    const auto nested = dir / "profiles" / "player one" / "prefs.sqlite";
    engine::LogCapture log;
    prefs::Open(nested);
    prefs::SetString("LASTCONVOY", "LS08");
    prefs::Close();
    EXPECT_TRUE(std::filesystem::is_regular_file(nested));
    prefs::Open(nested);
    EXPECT_EQ(prefs::GetString("LASTCONVOY"), "LS08");
    EXPECT_EQ(log.ErrorCount(), 0);
}

// Bytes 18 and 19 of an SQLite header are the write and read format versions: 2 is WAL.
TEST_F(ValuesTest, TheFileUsesWriteAheadLogging) {
    prefs::Open(file);
    prefs::SetInt("FIRSTTIME", 1);
    prefs::Save();
    // This has to be checked while the store is open, because SQLite normally removes the -wal
    // file when the last connection closes.
    EXPECT_TRUE(std::filesystem::exists(file.string() + "-wal"));
    prefs::Close();
    // The format versions stay in the header after closing, so they can be read from the plain
    // file.
    const std::string header = prefs_testing::ReadBytes(file).substr(0, 20);
    ASSERT_EQ(header.size(), 20u);
    EXPECT_EQ(header[18], 2);
    EXPECT_EQ(header[19], 2);
}

TEST_F(ValuesTest, OpenInMemoryLeavesTheFileAlone) {
    prefs::Open(file);
    prefs::SetInt("saved", 1);
    // No Save or Close comes before the switch, so the switch itself must get the pending write to
    // the file.
    prefs::OpenInMemory();
    EXPECT_FALSE(prefs::HasKey("saved"));
    prefs::SetInt("memory only", 2);
    EXPECT_EQ(prefs::GetInt("memory only"), 2);

    prefs::Open(file);
    EXPECT_EQ(prefs::GetInt("saved"), 1);
    EXPECT_FALSE(prefs::HasKey("memory only"));
}

TEST_F(ValuesTest, AfterCloseValuesStayReadableButWritesStayInMemory) {
    prefs::Open(file);
    prefs::SetInt("FIRSTTIME", 1);
    prefs::Close();
    EXPECT_EQ(prefs::GetInt("FIRSTTIME"), 1);
    prefs::SetInt("late", 2);
    // With no file attached, Save has nowhere to store "late". The value lasts until the next Open
    // replaces what is in memory with the file's contents.
    prefs::Save();
    EXPECT_EQ(prefs::GetInt("late"), 2);

    prefs::Open(file);
    EXPECT_EQ(prefs::GetInt("FIRSTTIME"), 1);
    EXPECT_FALSE(prefs::HasKey("late"));
}

}  // namespace
