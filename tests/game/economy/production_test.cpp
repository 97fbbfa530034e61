/*
 * Checks how a production's stock grows with time, how its time stamp is stored, and how the clock
 * formats and parses. In the fixture tests time moves only when a test changes clock.now, and
 * stock grows when UpdadeProductionCycle is called directly or an update comes through
 * UpdateStatus or the hub's event. The last tests use the clock functions without the fixture, so
 * they must put back any replacement themselves.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/prefs/preferences.h"
#include "game/economy/update_status_event.h"
#include "tests/game/economy/economy_fixture.h"
#include "toolkit/pref_keys.h"

namespace economy_testing {
namespace {

class ProductionTest : public EconomyTest {
  protected:
    // A Boston production set to 12 t/h with 10 of 100 in stock.
    ProductionTest() : city(Cities::Boston), production(*city.Productions()[0]) {
        production.ProductionTonPerHour = 12;
        production.MaximumCapacity = 100;
        production.SetCurrentCapacity(10);
    }
    City city;
    // Members are initialised in declaration order, so city must stand above this reference into
    // it.
    Production& production;
};

TEST_F(ProductionTest, GrowsByTheHourUpToItsLimit) {
    // 2.5 hours at 12 t/h add 30 to the 10 in stock; ten more hours would reach 160 and stop at
    // the limit of 100.
    clock.now += 2h + 30min;
    production.UpdadeProductionCycle();
    EXPECT_DOUBLE_EQ(production.CurrentCapacity, 40);
    clock.now += 10h;
    production.UpdadeProductionCycle();
    EXPECT_DOUBLE_EQ(production.CurrentCapacity, 100);
}

TEST_F(ProductionTest, ClockSetBackProducesNothingAndCountsOnFromThere) {
    // The update at 07:00 moves the production's time back too, so the next hour adds 12. Kept at
    // 12:00, that time would still lie ahead of 08:00 and the second update would add nothing.
    clock.now -= 5h;
    production.UpdadeProductionCycle();
    EXPECT_DOUBLE_EQ(production.CurrentCapacity, 10);
    clock.now += 1h;
    production.UpdadeProductionCycle();
    EXPECT_DOUBLE_EQ(production.CurrentCapacity, 22);
}

TEST_F(ProductionTest, MarketUpdateReachesEveryLiveProductionInOrder) {
    City other(Cities::Denver);
    other.Upgrade();  // a second production for Denver
    clock.now += 1h;
    UpdateStatusEvent::UpdateStatus();
    EXPECT_DOUBLE_EQ(production.CurrentCapacity, 22);
    // Denver at level 1: slot 0 makes Gold (k = 10), slot 1 Coal (k = 1).
    EXPECT_DOUBLE_EQ(other.Productions()[0]->CurrentCapacity, 30);
    // At level 1 the table's rate is 10 * 2 + k, so one hour gives Gold 30 and Coal 21.
    EXPECT_DOUBLE_EQ(other.Productions()[1]->CurrentCapacity, 21);

    std::size_t before = UpdateStatusEvent::updateScheduled.size();
    {
        // A level 0 city adds one entry for its single production, and its destruction has to
        // remove it.
        City gone(Cities::Portland);
        EXPECT_EQ(UpdateStatusEvent::updateScheduled.size(), before + 1);
    }
    EXPECT_EQ(UpdateStatusEvent::updateScheduled.size(), before);
    clock.now += 1h;
    UpdateStatusEvent::UpdateStatus();  // nothing left behind by the destroyed city
    EXPECT_DOUBLE_EQ(production.CurrentCapacity, 34);
}

TEST_F(ProductionTest, ComponentRunsTheUpdateOnTheHubsEventWhileEnabled) {
    auto* updater = hub->gameObject().AddComponent<UpdateStatusEvent>();
    EXPECT_EQ(updater->hub, hub);
    clock.now += 1h;
    hub->marketUpdate.Raise();
    EXPECT_DOUBLE_EQ(production.CurrentCapacity, 22);
    updater->SetEnabled(false);
    clock.now += 1h;
    // The capture opens after the component was disabled, so the expected line is the one written
    // during the Raise below.
    engine::LogCapture log;
    hub->marketUpdate.Raise();
    EXPECT_DOUBLE_EQ(production.CurrentCapacity, 22);
    EXPECT_TRUE(log.Contains("UpdateStatus event unsubscribed"));
}

TEST_F(ProductionTest, TimeIsStoredToWholeSecondsAndReadBack) {
    clock.now += 1234567us;  // 12:00:01.234567
    production.UpdadeProductionCycle();
    production.SaveState();
    std::string key = keys::ProductionTimeKey("Boston", "Corn");
    EXPECT_EQ(engine::prefs::GetString(key), "2016-03-01 12:00:01");

    clock.now += 3h;
    City reloaded(Cities::Boston);
    Production& p = *reloaded.Productions()[0];
    p.LoadState();
    EXPECT_EQ(economy_clock::Format(p.LastUpdateTime()), "2016-03-01 12:00:01");
    p.ProductionTonPerHour = 12;
    p.MaximumCapacity = 1000;
    p.UpdadeProductionCycle();
    // The saved time lacks 0.234567 s, so the reloaded production counts slightly over three
    // hours. The tolerance is one second of output at 12 t/h.
    EXPECT_NEAR(p.CurrentCapacity, 36, 12.0 / 3600);  // three hours, plus the dropped fraction
}

TEST_F(ProductionTest, MissingOrUnreadableTimeKeepsTheTimeOfLoading) {
    std::string key = keys::ProductionTimeKey("Boston", "Corn");
    clock.now += 2h;
    for (const char* stored : {"", "yesterday", "2016-02-30 10:00:00", "2016-03-01 10:00"}) {
        engine::prefs::SetString(key, stored);
        City reloaded(Cities::Boston);
        Production& p = *reloaded.Productions()[0];
        engine::LogCapture log;
        p.LoadState();
        EXPECT_EQ(p.LastUpdateTime(), clock.now) << stored;
        EXPECT_EQ(log.ErrorCount(), *stored ? 1 : 0) << stored;
    }
}

TEST(EconomyClockTest, FormatAndParseAgree) {
    using namespace std::chrono;
    LocalTime t = local_days{year{2024} / 2 / 29} + 23h + 59min + 58s;
    EXPECT_EQ(economy_clock::Format(t), "2024-02-29 23:59:58");
    EXPECT_EQ(economy_clock::Parse("2024-02-29 23:59:58"), t);
    EXPECT_EQ(economy_clock::Format(local_days{year{2016} / 1 / 5} + 7h + 3min + 9s),
              "2016-01-05 07:03:09");
    // Parsing is strict: it refuses a day the calendar lacks, such as 29 February 2023, a field
    // out of range, a missing leading zero, a T between date and time, and a space at either end.
    for (const char* bad :
         {"2023-02-29 10:00:00", "2016-13-01 10:00:00", "2016-01-01 24:00:00",
          "2016-01-01 10:60:00", "2016-01-01 10:00:60", "2016-1-01 10:00:00", "2016-01-01T10:00:00",
          "2016-01-01 10:00:00 ", " 2016-01-01 10:00:00", "01/03/2016 10:00:00", ""})
        EXPECT_FALSE(economy_clock::Parse(bad)) << bad;
    EXPECT_DOUBLE_EQ(economy_clock::HoursBetween(t, t + 90min), 1.5);
    EXPECT_DOUBLE_EQ(economy_clock::HoursBetween(t + 90min, t), -1.5);
}

TEST(EconomyClockTest, DeviceClockIsUsedUnlessReplaced) {
    LocalTime before = economy_clock::DeviceNow();
    LocalTime now = economy_clock::Now();
    EXPECT_GE(now, before);
    LocalTime fixed{std::chrono::local_days{std::chrono::year{2000} / 1 / 1}};
    economy_clock::Set([fixed] { return fixed; });
    EXPECT_EQ(economy_clock::Now(), fixed);
    // An empty function brings the device clock back; without it the fixed time would stay in
    // force for later tests.
    economy_clock::Set({});
    EXPECT_GE(economy_clock::Now(), now);
}

}  // namespace
}  // namespace economy_testing
