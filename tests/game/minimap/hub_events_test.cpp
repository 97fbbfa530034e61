/*
 * Exercises the hub that links the minimap menu's panels: its On... methods raise events, and
 * listeners subscribe to those events under a pointer that serves as their key. Most raisers log
 * one error line when nobody listens, while a city purchase offer stays silent. Subscribers run in
 * the order they were added, and a purchase is answered through a bool passed by reference. The
 * remaining tests check that panels subscribe only while enabled, and what the hub sets up or
 * reports when it wakes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "tests/game/minimap/minimap_fixture.h"

namespace minimap_testing {
namespace {

using HubEventsTest = MiniMapTest;

TEST_F(HubEventsTest, ARaiserWithoutSubscribersLogsItsLineAndDoesNothingElse) {
    struct Case {
        const char* line;
        std::function<void(MiniMapMenuManager&)> raise;
    };
    engine::GameObject* button = engine::CreateGameObject("Button");
    // The texts are compared whole, so their spelling counts and must match what the hub logs. The
    // purchase entry also checks the return value: with nobody to answer, the purchase counts as
    // refused.
    const Case cases[] = {
        {"MiniMapMenuShow event unsubscribed", [](MiniMapMenuManager& h) { h.OnMenuShow(); }},
        {"NoMoney event unsubscribed",
         [](MiniMapMenuManager& h) { h.OnNoMoneyMessage("You do not have enough money"); }},
        {"UpdadeStatusToUI event unsubscribed",
         [](MiniMapMenuManager& h) { h.OnUpdadeStatusToUI(); }},
        {"MiniMapBuyWithVirtualMoney event unsubscribed",
         [](MiniMapMenuManager& h) { EXPECT_FALSE(h.OnMiniMapBuyWithVirtualMoney()); }},
        {"WagonSelection event unsubscribed",
         [button](MiniMapMenuManager& h) { h.OnWagonSelection(button, 2); }},
        {"WagonScrollDownDisplay event unsubscribed",
         [button](MiniMapMenuManager& h) { h.OnWagonScrollDownDisplay(button); }},
        {"WagonConfirm event unsubscribed",
         [button](MiniMapMenuManager& h) { h.OnWagonConfirm(button); }},
        {"WagonBuy event unsubscribed", [](MiniMapMenuManager& h) { h.OnWagonBuy(); }},
        {"WagonDiscard event unsubscribed", [](MiniMapMenuManager& h) { h.OnWagonDiscard(); }},
        {"Back event unsubscribed", [](MiniMapMenuManager& h) { h.OnMiniMapBack(); }},
    };
    // The scene's own panels listen to these two; without them the lines show.
    messages->SetEnabled(false);
    detail->SetEnabled(false);
    // Removes the subscription held under the fixture's own address, which would otherwise keep
    // the status event from logging.
    hub->UpdateStatusEvent.Remove(this);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // A new capture for each case keeps earlier lines out, so the single line found must come
        // from this raiser.
        engine::LogCapture log;
        c.raise(*hub);
        // Stops the test if no line was logged, because the checks below index the first one.
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
        EXPECT_EQ(log.Lines()[0].text, c.line);
    }
    const std::pair<const char*, std::function<void()>> panelEvents[] = {
        {"MiniMapDetailShow event unsubscribed", [&] { hub->OnMiniMapDetailShow(button); }},
        {"UpdadeStatus event unsubscribed", [&] { hub->OnUpdadeStatus(); }},
    };
    for (const auto& [line, raise] : panelEvents) {
        engine::LogCapture log;
        raise();
        // Only the expected line is counted here, so unlike in the loop above other lines may
        // appear beside it.
        EXPECT_EQ(log.Count(line), 1) << line;
    }
    engine::LogCapture log;
    hub->OnBuyCity(Cities::Denver);
    EXPECT_TRUE(log.Lines().empty()) << "a purchase offer nobody shows is no error";
}

TEST_F(HubEventsTest, SubscribersAreCalledInOrderWithWhatTheRaiserPasses) {
    std::vector<std::string> calls;
    engine::GameObject* button = engine::CreateGameObject("ButtonWagon");
    // Only the addresses of these two matter, as keys for Add() and Remove(). Their values are not
    // read.
    int first = 0, second = 0;
    hub->WagonSelectionEvent.Add(&first, [&](engine::GameObject* go, float t) {
        // The cast turns 3.0 into "3"; std::to_string on the float itself would give "3.000000".
        calls.push_back("first " + go->name() + " " + std::to_string(static_cast<int>(t)));
    });
    hub->WagonSelectionEvent.Add(
        &second, [&](engine::GameObject* go, float) { calls.push_back("second " + go->name()); });
    hub->MiniMapBuyCityEvent.Add(&first, [&](Cities c) { calls.push_back(ToString(c)); });
    hub->OnWagonSelection(button, 3);
    hub->OnBuyCity(Cities::Las_Vegas);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"first ButtonWagon 3", "second ButtonWagon", "Las_Vegas"}));
    // Removing by key takes out the first subscriber and leaves the second in place, so the next
    // raise yields one call.
    hub->WagonSelectionEvent.Remove(&first);
    calls.clear();
    hub->OnWagonSelection(button, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"second ButtonWagon"}));
}

TEST_F(HubEventsTest, TheBuyRaiserReturnsTheLastSubscribersAnswer) {
    int refusing = 0, accepting = 0;
    // Each subscriber writes to the same bool, so a later answer replaces an earlier one. Refusing
    // and then accepting gives true, and once the accepting one is removed the refusal stands.
    hub->MiniMapBuyWithVirtualMoneyEvent.Add(&refusing, [](bool& bought) { bought = false; });
    hub->MiniMapBuyWithVirtualMoneyEvent.Add(&accepting, [](bool& bought) { bought = true; });
    EXPECT_TRUE(hub->OnMiniMapBuyWithVirtualMoney());
    hub->MiniMapBuyWithVirtualMoneyEvent.Remove(&accepting);
    EXPECT_FALSE(hub->OnMiniMapBuyWithVirtualMoney());
}

TEST_F(HubEventsTest, PanelsSubscribeOnlyWhileEnabled) {
    EXPECT_EQ(hub->MiniMapNoMoneyMessageEvent.SubscriberCount(), 1u);
    EXPECT_EQ(hub->MiniMapDetailShowEvent.SubscriberCount(), 1u);
    // Two rounds of disabling and enabling show whether subscriptions pile up. If disabling left
    // the old one behind, the count could reach 3 and one event would be handled three times.
    for (int i = 0; i < 2; ++i) {
        messages->SetEnabled(false);
        detail->SetEnabled(false);
        messages->SetEnabled(true);
        detail->SetEnabled(true);
    }
    EXPECT_EQ(hub->MiniMapNoMoneyMessageEvent.SubscriberCount(), 1u);
    EXPECT_EQ(hub->MiniMapDetailShowEvent.SubscriberCount(), 1u);
}

TEST_F(HubEventsTest, TheHubWakesWithTheEconomyAndStartsWithTheMenuClosed) {
    ASSERT_NE(hub->trainManager, nullptr);
    EXPECT_TRUE(hub->trainManager->IsRunning());
    // The hub owns the economy through a smart pointer and EconomyHolder() hands out the same
    // object, not a second one.
    EXPECT_EQ(hub->EconomyHolder(), hub->trainManager.get());
    EXPECT_FLOAT_EQ(MiniMapTrainManager::VirtualMoney(), 5000) << "first-run cash";
    EXPECT_EQ(hub->mainMenuManager, stationMenu);
    EXPECT_NE(hub->WagonSelectionPanel(), nullptr);
    EXPECT_NE(hub->WagonAttachedPanel(), nullptr);
    // The hub is awake and its economy runs while the canvas is off, so the closed menu does not
    // stop either.
    EXPECT_FALSE(canvas->IsEnabled());
    EXPECT_EQ(hub->LastStation, static_cast<int32_t>(Cities::Boston));
    // Checked before the call, so the sound found playing afterwards was started by
    // PlayCashSount().
    EXPECT_FALSE(cashSound->isPlaying());
    hub->PlayCashSount();
    EXPECT_TRUE(cashSound->isPlaying());
}

TEST_F(HubEventsTest, MissingMenuPanelsAreReported) {
    engine::LogCapture log;
    // The panels are destroyed at once because the second hub looks for them as soon as it is
    // added. A removal put off to the end of the frame would let it still find them.
    engine::DestroyImmediate(hub->WagonSelectionPanel());
    engine::DestroyImmediate(hub->WagonAttachedPanel());
    engine::GameObject* other = engine::CreateGameObject("OtherMenu");
    auto* second = other->AddComponent<MiniMapMenuManager>();
    // No frame runs between adding the hub and this check, so both lines come from its waking, one
    // for each panel it cannot find.
    EXPECT_EQ(log.Count("FATAL ERROR: ControlCanvas not inserted in this scene"), 2);
    EXPECT_EQ(second->WagonSelectionPanel(), nullptr);
}

}  // namespace
}  // namespace minimap_testing
