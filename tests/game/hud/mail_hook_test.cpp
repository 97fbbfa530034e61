/*
 * Takes the mail hook through catching, delivering and being paid for a bag, and tries the HUD
 * buttons for the hook and the light. Setting the hook active swings its arm from -90 degrees
 * towards 0, and clearing it swings the arm back; a caught bag is paid for when the arm reaches
 * -90 again. The tests move the locomotive past bags step by step, then read the hook's angle, the
 * wallet, the message panel and the count of hub updates.
 */
#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/prefs/preferences.h"
#include "engine/ui/object_liveness.h"
#include "game/track/button_light.h"
#include "game/track/button_mail_hook.h"
#include "game/track/mail_hook.h"
#include "tests/game/hud/hud_fixture.h"
#include "toolkit/nuv_billing.h"
#include "toolkit/nuv_tools.h"

namespace hud_testing {
namespace {

// The locomotive runs along +x as a kinematic body; its hook's 2 m trigger cube sits 3 m to its
// left with the arm beside it. Bags are 1 m cubes tagged "Post" on the hook's line.
class MailHookTest : public HudTest {
  protected:
    // The base constructor has already built and started the convoy and the hub, so this only adds
    // to them. The arm is handed to the hook before the next frame runs.
    MailHookTest() {
        engine::GameObject& body = locomotive->gameObject();
        body.AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        engine::GameObject* object = engine::CreateGameObject("MailHook", &body.transform());
        object->transform().SetLocalPosition({0, 0, 3});
        auto* volume = object->AddComponent<engine::BoxCollider>();
        volume->size = {2, 2, 2};
        volume->isTrigger = true;
        arm = engine::CreateGameObject("MailHookArm", &object->transform());
        hook = object->AddComponent<MailHook>();
        hook->trainPostHook = &arm->transform();
        updates = 0;
        // Counts the hub's status events, which the tests expect once for each bag paid for.
        hub->UpdadeStatusToUIEvent.Add(this, [this] { ++updates; });
    }

    engine::GameObject* Bag(float x) {
        engine::GameObject* bag = engine::CreateGameObject("MailBag");
        bag->SetTag("Post");
        // On the hook's line a bag reaches 0.5 m and the trigger 1 m along x, so they touch while
        // the locomotive is within 1.5 m. A bag at 5 is met from x = 3.5, which is step 14 of
        // Drive.
        bag->transform().SetPosition({x, 0, 3});
        bag->AddComponent<engine::BoxCollider>()->size = {1, 1, 1};
        return bag;
    }
    // 0.25 m per step along +x.
    void Drive(int steps) {
        for (int i = 0; i < steps; ++i) {
            locomotive->transform().Translate({0.25f, 0, 0});
            // A frame after every move lets physics see each position; in one long jump the
            // trigger could skip over a bag.
            Frames(1);
        }
    }
    // Tests compare with the balance read at their start, so they do not depend on how much cash a
    // new wallet holds.
    static float Cash() {
        return NuvTools::Billing()->GetCurrencyAmount(NuvInAppsCurrencyName::CASH);
    }
    static float AngleBetween(const engine::Quaternion& a, const engine::Quaternion& b) {
        return engine::Quaternion::Angle(a, b);
    }

    engine::GameObject* arm = nullptr;
    MailHook* hook = nullptr;
    int updates = 0;
};

TEST_F(MailHookTest, ABagPassingTheRetractedHookIsIgnored) {
    const float cash = Cash();
    engine::GameObject* bag = Bag(5);
    // Ends at x = 10, where the trigger begins at 9 and the bag ended at 5.5, so the hook has
    // passed it completely.
    Drive(40);
    EXPECT_FALSE(hook->caught);
    EXPECT_EQ(bag->transform().parent(), nullptr);
    EXPECT_EQ(hook->auxMailBag, nullptr);
    EXPECT_FLOAT_EQ(Cash(), cash);
}

TEST_F(MailHookTest, ACaughtBagPaysOnceTheArmIsBackIn) {
    const float cash = Cash();
    engine::GameObject* bag = Bag(5);
    hook->active = true;
    Drive(40);
    ASSERT_TRUE(hook->caught);
    EXPECT_EQ(hook->auxMailBag, bag);
    EXPECT_EQ(bag->transform().parent(), &hook->transform());
    EXPECT_FLOAT_EQ(Cash(), cash) << "nothing is paid while the arm is out";

    // Out for 0.8 s the arm stands at -34 degrees; at 70 degrees per second it is back in 0.8 s.
    hook->active = false;
    Frames(30);
    // 30 frames are 0.6 s, or 42 degrees: -34 - 42 = -76. The arm is not home yet, so the bag is
    // still held and unpaid.
    EXPECT_NEAR(hook->time, -76, 1e-3f);
    EXPECT_TRUE(hook->caught);
    EXPECT_FLOAT_EQ(Cash(), cash);
    // The last 14 degrees take 0.2 s, or 10 frames; two more give some margin.
    Frames(12);
    EXPECT_FLOAT_EQ(hook->time, -90);
    EXPECT_FALSE(hook->caught);
    EXPECT_FALSE(engine::IsLiveObject(bag)) << "the bag is delivered";
    EXPECT_FLOAT_EQ(Cash(), cash + 1000);
    EXPECT_EQ(Message(), "Congratulations, you got your first mail with the hook");
    EXPECT_EQ(engine::prefs::GetInt("Rollstock-achievements-Mail"), 1);
    EXPECT_EQ(updates, 1);

    // The second bag pays as well, without the congratulation.
    messages->messageStr.clear();
    Bag(20);
    hook->active = true;
    // From x = 10 to 25, past the bag at 20. The arm is out for 1.2 s and needs 1.2 s to return,
    // which the 80 frames below (1.6 s) cover.
    Drive(60);
    hook->active = false;
    Frames(80);
    EXPECT_FLOAT_EQ(Cash(), cash + 2000);
    EXPECT_EQ(Message(), "");
    EXPECT_EQ(updates, 2);
}

TEST_F(MailHookTest, TheArmSwingsAtSeventyDegreesPerSecondBetweenItsBounds) {
    hook->active = true;
    Frames(25);  // 0.5 s
    // 0.5 s at 70 degrees per second is 35, and -90 + 35 = -55.
    EXPECT_NEAR(hook->time, -55, 1e-3f);
    EXPECT_LT(
        AngleBetween(arm->transform().localRotation(), engine::Quaternion::Euler(-55, -90, 0)),
        0.01f);
    // One more second would carry the arm to +15, so this shows that it stops at 0.
    Frames(50);
    EXPECT_FLOAT_EQ(hook->time, 0) << "held at the out position";
    EXPECT_LT(AngleBetween(arm->transform().localRotation(), engine::Quaternion::Euler(0, -90, 0)),
              0.01f);
}

TEST_F(MailHookTest, TheHookButtonSwingsTheHookOutAndItComesBackAfterFiveSeconds) {
    auto* button = Control("ButtonMailHook")->AddComponent<ButtonMailHook>();
    Click(*Control("ButtonMailHook"));
    EXPECT_TRUE(hook->active);
    EXPECT_EQ(button->mo, hook);
    Frames(245);  // 4.9 s
    EXPECT_TRUE(hook->active);
    EXPECT_NEAR(button->count(), 4.9f, 1e-3f);
    // Brings the total to 5.1 s, just beyond the five-second limit.
    Frames(10);
    EXPECT_FALSE(hook->active);
    Click(*Control("ButtonMailHook"));
    EXPECT_TRUE(hook->active);
    // A second press calls the hook back early, without waiting for the time to run out; the count
    // is back at 0 a frame later.
    Click(*Control("ButtonMailHook"));
    EXPECT_FALSE(hook->active);
    Frames(1);
    EXPECT_FLOAT_EQ(button->count(), 0);
}

TEST_F(MailHookTest, TheHookButtonForgetsAHookThatWentWithItsConvoy) {
    auto* button = Control("ButtonMailHook")->AddComponent<ButtonMailHook>();
    Click(*Control("ButtonMailHook"));
    Frames(10);
    engine::Destroy(convoy);
    // The convoy goes during this frame, so the count is read after it and has to stay unchanged
    // from here.
    Frames(1);
    const float count = button->count();
    // Six seconds, longer than the hook stays out, so a timer still running would show in the
    // count.
    Frames(300);
    EXPECT_FLOAT_EQ(button->count(), count) << "a rebuilt convoy's hook is found at the next press";
}

TEST_F(MailHookTest, TheLightButtonSwitchesTheHeadlight) {
    auto* button = Control("ButtonLight")->AddComponent<ButtonLight>();
    for (bool on : {true, false}) {
        Click(*Control("ButtonLight"));
        EXPECT_EQ(button->lightOn, on);
        EXPECT_EQ(headlight->IsEnabled(), on);
    }
}

}  // namespace
}  // namespace hud_testing
