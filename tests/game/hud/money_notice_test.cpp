/*
 * Checks the moving cash notice, both through MoneyNotification::Show and through a drop in cash
 * made by SetVirtualMoney. The notice keeps its text, path and progress in static members, so they
 * are shared by every notice and outlast a scene; the fixture resets them around each test. A
 * label takes charge when its component starts, Show begins a run, and later frames move and fade
 * it until the duration is over.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/prefs/preferences.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/data/money_notification.h"
#include "game/economy/mini_map_train_manager.h"
#include "toolkit/nuv_billing.h"
#include "toolkit/nuv_tools.h"

namespace railmoor {
namespace {

// A notice text placed at (100, 50). Its path: p = 100 + 400 cos 30 - 200 = 246.41016, and
// x = p - (500 - p) cos(angle) with the angle going from -30 to 180 degrees over the duration.
class MoneyNoticeTest : public ::testing::Test {
  protected:
    MoneyNoticeTest() {
        engine::prefs::OpenInMemory();
        RegisterNuvToolsTemplate();
        // Cleared before the new component starts, so nothing left by an earlier test is taken for
        // a running notice.
        MoneyNotification::text = nullptr;
        MoneyNotification::isAnimating = false;
        engine::GameObject* canvas = engine::CreateGameObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* object = engine::CreateGameObject("MoneyText", &canvas->transform());
        // Placed before the first frame, because the component works out its path from this
        // position when it starts.
        engine::RectTransform::Of(*object).SetAnchoredPosition({100, 50});
        label = object->AddComponent<engine::Text>();
        label->text = "idle";
        object->AddComponent<MoneyNotification>();
        runtime.Frame(0);
    }
    ~MoneyNoticeTest() override {
        // The time scale is global; one test sets it to 0, which would leave later tests paused.
        engine::Time::SetTimeScale(1);
        MoneyNotification::text = nullptr;
    }
    engine::Vector2 Position() const { return label->rectTransform().anchoredPosition(); }
    void Frames(int count, double dt) {
        for (int i = 0; i < count; ++i)
            runtime.Frame(dt);
    }
    static NuvBilling& Wallet() { return *NuvTools::Billing(); }

    engine::Runtime runtime;
    engine::Text* label = nullptr;
};

TEST_F(MoneyNoticeTest, StartingHidesTheTextAndSetsThePath) {
    EXPECT_FLOAT_EQ(label->color.a, 0);
    EXPECT_EQ(MoneyNotification::text, label);
    // The end lies 400 units to the right of the label: 100 + 400 = 500, at the same height.
    EXPECT_EQ(MoneyNotification::endPosition, engine::Vector2(500, 50));
    // 100 + 400 cos 30 = 446.41; the path's p is this less 200.
    EXPECT_NEAR(MoneyNotification::trueStartPosition.x, 446.41016f, 1e-3f);
}

TEST_F(MoneyNoticeTest, LoweringCashShowsTheDifferenceInRedAndRaisingItShowsNothing) {
    // Set directly in the wallet, so that SetVirtualMoney has a balance to compare with: 5000 -
    // 3800 gives the 1200 shown.
    Wallet().SetCurrencyAmount(NuvInAppsCurrencyName::CASH, 5000);
    MiniMapTrainManager::SetVirtualMoney(3800);
    EXPECT_EQ(label->text, "- $1200");
    EXPECT_EQ(label->color.r, 1);
    EXPECT_EQ(label->color.g, 0);
    EXPECT_EQ(label->color.b, 0);
    EXPECT_TRUE(MoneyNotification::isAnimating);
    EXPECT_EQ(MoneyNotification::duration, 1);
    EXPECT_FLOAT_EQ(Wallet().GetCurrencyAmount(NuvInAppsCurrencyName::CASH), 3800);

    // 1.5 s, so the first notice is certainly over and the flag checked after raising the cash can
    // only come from that call.
    Frames(30, 0.05);  // the notice runs out after one second
    ASSERT_FALSE(MoneyNotification::isAnimating);
    MiniMapTrainManager::SetVirtualMoney(5000);
    EXPECT_FALSE(MoneyNotification::isAnimating);
    // Still the text of the first notice, since raising the cash leaves the label alone.
    EXPECT_EQ(label->text, "- $1200");
    EXPECT_FLOAT_EQ(Wallet().GetCurrencyAmount(NuvInAppsCurrencyName::CASH), 5000);
}

TEST_F(MoneyNoticeTest, TheTextSwingsAlongHalfACosineOnRealTime) {
    engine::Time::SetTimeScale(0);  // a paused game still shows the notice
    MoneyNotification::Show("+ $300", engine::Color::green, 1);
    // Until a frame runs the text stands at its own place. The path's formula would give about
    // 26.8 at -30 degrees, so the first frame takes it to the curve.
    EXPECT_EQ(Position(), engine::Vector2(100, 50));
    EXPECT_FLOAT_EQ(label->color.a, 0);
    struct Sample {
        int frames;  // of 0.05 s since the previous sample
        float x;
    };
    // The angle is -30 + 210 t. After 0.25 s it is 22.5 degrees, and 246.41 - 253.59 x 0.9239 =
    // 12.12; after 0.5 s it is 75 degrees, and after 0.75 s 127.5, where the cosine is negative
    // and x passes p.
    const Sample samples[] = {{5, 12.12370f}, {5, 180.77628f}, {5, 400.78587f}};
    for (const Sample& s : samples) {
        Frames(s.frames, 0.05);
        EXPECT_NEAR(Position().x, s.x, 0.05f);
        EXPECT_FLOAT_EQ(Position().y, 50);
        EXPECT_FLOAT_EQ(label->color.a, 1) << "below ten seconds the text is opaque at once";
    }
    // 21 frames in all, or 1.05 s, just over the duration, so the notice has ended and hidden
    // itself.
    Frames(6, 0.05);
    EXPECT_FALSE(MoneyNotification::isAnimating);
    EXPECT_FLOAT_EQ(label->color.a, 0);
}

TEST_F(MoneyNoticeTest, LongNoticesFadeInOverATenthOfTheirDuration) {
    MoneyNotification::Show("- $5", engine::Color::red, 20);
    Frames(1, 0.1);
    // The alpha follows the time elapsed before the current frame, so it is still 0 after the
    // first one and reaches 1.0 on the eleventh.
    EXPECT_FLOAT_EQ(label->color.a, 0);
    Frames(10, 0.1);  // alpha = elapsed x 20 / 20 while below 2 s
    EXPECT_NEAR(label->color.a, 1.0f, 1e-4f);
    Frames(5, 0.1);
    // The fade is not clamped: 1.5 s gives 1.5. Once 2 s have passed the alpha is held at 1.
    EXPECT_NEAR(label->color.a, 1.5f, 1e-4f);
    Frames(10, 0.1);
    EXPECT_FLOAT_EQ(label->color.a, 1);
}

TEST_F(MoneyNoticeTest, ANewNoticeRestartsFromTheStart) {
    MoneyNotification::Show("- $1", engine::Color::red, 1);
    // Half of the first notice has run, so the position, progress and angle all have something to
    // reset.
    Frames(10, 0.05);
    MoneyNotification::Show("- $2", engine::Color::red, 1);
    EXPECT_EQ(Position(), engine::Vector2(100, 50));
    EXPECT_FLOAT_EQ(MoneyNotification::frame, 0);
    EXPECT_FLOAT_EQ(MoneyNotification::currentAngle, -30);
    EXPECT_EQ(label->text, "- $2");
}

TEST_F(MoneyNoticeTest, NoNoticeShowsBeforeANoticeComponentHasStarted) {
    // Stands for a scene in which no notice has started; Show must return without touching the
    // label or the flag.
    MoneyNotification::text = nullptr;
    MoneyNotification::Show("- $1", engine::Color::red, 1);
    EXPECT_FALSE(MoneyNotification::isAnimating);
    EXPECT_EQ(label->text, "idle");
}

TEST_F(MoneyNoticeTest, ANoticeOfLessThanOneSecondShowsNothing) {
    // Zero and a negative duration are both refused, so the label keeps its text and place even
    // after some frames.
    for (const int32_t seconds : {0, -3}) {
        MoneyNotification::Show("- $7", engine::Color::red, seconds);
        Frames(3, 0.05);
        EXPECT_FALSE(MoneyNotification::isAnimating) << seconds << " s";
        EXPECT_EQ(label->text, "idle");
        EXPECT_EQ(Position(), engine::Vector2(100, 50));
    }
}

// The notice of the next scene has not started yet when the cash drops: the old text is gone.
TEST_F(MoneyNoticeTest, ACashDropAfterTheNoticeWasDestroyedShowsNothing) {
    MoneyNotification::Show("- $1", engine::Color::red, 1);
    engine::Destroy(&label->gameObject());
    // The object goes in this frame, and with it the static text pointer and the running animation
    // must be cleared.
    runtime.Frame(0.05);
    EXPECT_EQ(MoneyNotification::text, nullptr);
    EXPECT_FALSE(MoneyNotification::isAnimating);
    Wallet().SetCurrencyAmount(NuvInAppsCurrencyName::CASH, 5000);
    // A drop would normally show a notice; without a label the new balance must still be stored.
    MiniMapTrainManager::SetVirtualMoney(3800);
    runtime.Frame(0.05);
    EXPECT_FLOAT_EQ(Wallet().GetCurrencyAmount(NuvInAppsCurrencyName::CASH), 3800);
}

// An older notice going away leaves the one that started after it in charge.
TEST_F(MoneyNoticeTest, DestroyingAnEarlierNoticeKeepsTheLatestText) {
    engine::GameObject* newer = engine::CreateGameObject("NewerText");
    auto* newerLabel = newer->AddComponent<engine::Text>();
    newer->AddComponent<MoneyNotification>();
    // The newer component starts here and takes over the static text from the first label.
    runtime.Frame(0);
    ASSERT_EQ(MoneyNotification::text, newerLabel);
    // The earlier notice may clear the static pointer only if it still refers to its own label,
    // which is no longer so.
    engine::Destroy(&label->gameObject());
    runtime.Frame(0.05);
    EXPECT_EQ(MoneyNotification::text, newerLabel);
}

}  // namespace
}  // namespace railmoor
