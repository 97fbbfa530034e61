// The train carousel's open and close animations and the wagon slot buttons of the selected
// train.
#include <gtest/gtest.h>

#include "tests/game/menus/free_play_fixture.h"

namespace menus_testing {
namespace {

using Model = Train::TrainModels;

// SetUp settles the scene, so the positions a test reads at its start are the resting ones.
class CarouselTest : public FreePlayTest {
  protected:
    void SetUp() override {
        StartScene();
        Settle();
    }
    // Relies on trainButtons being in the order of the model numbers.
    engine::RectTransform& ButtonRect(Model model) const {
        return engine::RectTransform::Of(
            trainButtons[static_cast<std::size_t>(model)]->gameObject());
    }
    engine::RectTransform& Panel() const { return engine::RectTransform::Of(*wagonPanel); }
    // Returns copies in button order, so a list taken before an animation can be compared with one
    // taken after it.
    std::vector<Vector2> ButtonPositions() const {
        std::vector<Vector2> positions;
        for (ButtonTrain* button : trainButtons)
            positions.push_back(engine::RectTransform::Of(button->gameObject()).anchoredPosition());
        return positions;
    }
};

TEST_F(CarouselTest, OpeningPilesTheTrainsOnTheSelectedOneThenSlidesTheSlotPanelIn) {
    const std::vector<Vector2> before = ButtonPositions();
    // The row of 150-unit buttons starts at the content's left edge.
    ASSERT_FLOAT_EQ(before[3].x, 450);
    // VORTAN is model 3, which is why its button rested at 3 x 150 = 450.
    TapTrain(Model::VORTAN);
    EXPECT_TRUE(blockPanel->activeSelf());
    // Later siblings are drawn over earlier ones; 9 is the last place among ten buttons.
    EXPECT_EQ(trainButtons[3]->transform().GetSiblingIndex(), 9) << "the selected train in front";

    // The panel waits until every button has arrived.
    bool panelWaited = true;
    // blockPanel stays active while the animation runs, so it marks the end; the cap of 200 frames
    // keeps a stuck animation from hanging the test.
    for (int frame = 0; frame < 200 && blockPanel->activeSelf(); ++frame) {
        // The exact comparison needs the buttons to land on 240 itself and not just close to it.
        const bool piled =
            std::all_of(trainButtons.begin(), trainButtons.end(), [](ButtonTrain* b) {
                return engine::RectTransform::Of(b->gameObject()).anchoredPosition().x == 240;
            });
        // -1800 is where the closed panel is parked. Any other x while a button is still on its
        // way means the panel set off too early.
        if (!piled && Panel().anchoredPosition().x != -1800)
            panelWaited = false;
        runtime.Frame(kFrame);
    }
    EXPECT_TRUE(panelWaited);
    EXPECT_FALSE(blockPanel->activeSelf());
    for (const Vector2& position : ButtonPositions())
        EXPECT_FLOAT_EQ(position.x, 240) << "xInicialBotao 0 + 240";
    EXPECT_FLOAT_EQ(Panel().anchoredPosition().x, 408);
    EXPECT_FLOAT_EQ(Panel().anchoredPosition().y, -100);
}

TEST_F(CarouselTest, ClosingSlidesThePanelOutFirstThenSpreadsTheTrainsInSixTenths) {
    const std::vector<Vector2> before = ButtonPositions();
    TapTrain(Model::VORTAN);
    Settle();
    // Taken while the panel is open: closing changes its place among its siblings at once, and the
    // end of the animation must restore it.
    const int panelSibling = wagonPanel->transform().GetSiblingIndex();
    TapTrain(Model::VORTAN);  // the same train again closes it
    ASSERT_FALSE(trainButtons[3]->_scrolled);
    EXPECT_TRUE(blockPanel->activeSelf());
    EXPECT_NE(wagonPanel->transform().GetSiblingIndex(), panelSibling);

    int frames = 0;
    while (Panel().anchoredPosition().x != -1800) {
        // Looked at before each frame, so the trains are checked for as long as the panel is still
        // moving.
        for (const Vector2& position : ButtonPositions())
            ASSERT_FLOAT_EQ(position.x, 240) << "the trains wait for the panel";
        runtime.Frame(kFrame);
        ASSERT_LT(++frames, 100);
    }
    // 2208 units at 3600 a second, 72 a frame: 31 frames.
    EXPECT_EQ(frames, 31);
    // From then on 0.6 s, 30 frames, spread the trains back.
    Frames(29);
    // One frame short of the 30, so the input block must still be up.
    EXPECT_TRUE(blockPanel->activeSelf());
    // The first of these completes the 0.6 s and the second leaves room for rounding in the summed
    // frame times.
    Frames(2);
    EXPECT_FALSE(blockPanel->activeSelf());
    const std::vector<Vector2> after = ButtonPositions();
    for (std::size_t i = 0; i < after.size(); ++i) {
        EXPECT_NEAR(after[i].x, before[i].x, 1e-3f) << i;
        EXPECT_NEAR(after[i].y, before[i].y, 1e-3f) << i;
    }
    // Opening had moved this button to place 9; closing must put it back or the row would keep the
    // wrong drawing order.
    EXPECT_EQ(trainButtons[3]->transform().GetSiblingIndex(), 3);
    EXPECT_EQ(wagonPanel->transform().GetSiblingIndex(), panelSibling);
}

TEST_F(CarouselTest, TheSlotPanelHoldsOneButtonPerSlotOfTheSelectedTrain) {
    // Written before the train is tapped, because opening the panel builds the slot buttons from
    // this list.
    Convoys().purchasedTrains[static_cast<std::size_t>(Model::VORTAN)].WagonAttachedList[1] =
        Wagon(Wagon::WagonModels::Coal_Wagon, 0);
    TapTrain(Model::LS08);
    ASSERT_EQ(slotContent->transform().childCount(), 2);
    Settle();
    TapTrain(Model::LS08);  // closed again, so that the VORTAN is not covered
    Settle();
    TapTrain(Model::VORTAN);
    // The count is exact right after the tap, so the two buttons of the LS08 must have left the
    // content before the new ones are counted.
    ASSERT_EQ(slotContent->transform().childCount(), 20);
    for (int i = 0; i < 20; ++i) {
        auto* slot = slotContent->transform()
                         .GetChild(i)
                         ->gameObject()
                         .GetComponent<ButtonSelectedBehaviour>();
        ASSERT_NE(slot, nullptr);
        // The index has to match the place in the row, since it tells which wagon slot the button
        // stands for.
        EXPECT_EQ(slot->wagonIndex, i);
    }
    // The wagon picture is the slot's first child and the icon is the first child of that picture.
    // Slot 0 is empty and shows the pair numbered 0, while slot 1 holds the coal wagon set above
    // and shows pair 6.
    auto sprites = [&](int slot) {
        engine::Transform* picture = slotContent->transform().GetChild(slot)->GetChild(0);
        return std::pair{
            picture->gameObject().GetComponent<engine::Image>()->overrideSprite->name,
            picture->GetChild(0)->gameObject().GetComponent<engine::Image>()->overrideSprite->name};
    };
    EXPECT_EQ(sprites(0), (std::pair<std::string, std::string>{"wagon0", "icon0"}));
    EXPECT_EQ(sprites(1), (std::pair<std::string, std::string>{"wagon6", "icon6"}));
    // Destroyed objects go away when a frame runs, so without this one the search by type could
    // still find the old buttons.
    runtime.Frame(0);
    EXPECT_EQ(engine::FindObjectsOfType<ButtonSelectedBehaviour>().size(), 20u)
        << "the LS08's two slots are gone";
}

TEST_F(CarouselTest, ASlotPressAsksForTheWagonDropDownOfThatSlot) {
    std::vector<GameObject*> asked;
    // The event carries the pressed button's object and not a slot number, so the test compares
    // pointers.
    hub->WagonScrollDisplayEvent.Add(this, [&](GameObject* button) { asked.push_back(button); });
    TapTrain(Model::LS08);
    Settle();
    GameObject& second = slotContent->transform().GetChild(1)->gameObject();
    Tap(second);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], &second);
}

// Enabling subscribes the carousel and disabling unsubscribes it. If the two were out of balance,
// handlers would pile up and one tap would start an animation more than once.
TEST_F(CarouselTest, DisablingAndEnablingLeavesOneSubscriptionOfEachHandler) {
    EXPECT_EQ(hub->MainMenuScrollTrainEvent.SubscriberCount(), 1u);
    EXPECT_EQ(hub->MainMenuReturnScrollTrainEvent.SubscriberCount(), 1u);
    carousel->SetEnabled(false);
    EXPECT_EQ(hub->MainMenuScrollTrainEvent.SubscriberCount(), 0u);
    {
        engine::LogCapture log;
        // Raising an event that has no subscribers logs one message and does nothing else that the
        // test relies on.
        hub->OnScrollTrain();
        hub->OnReturnScrollTrain();
        EXPECT_EQ(log.Count("ScrollTrainEvent event unsubscribed"), 1);
        EXPECT_EQ(log.Count("ReturnScrollTrain event unsubscribed"), 1);
    }
    // Off and on again: a handler left behind by the middle step would bring the count to 2.
    carousel->SetEnabled(true);
    carousel->SetEnabled(false);
    carousel->SetEnabled(true);
    EXPECT_EQ(hub->MainMenuScrollTrainEvent.SubscriberCount(), 1u);
    EXPECT_EQ(hub->MainMenuReturnScrollTrainEvent.SubscriberCount(), 1u);
}

}  // namespace
}  // namespace menus_testing
