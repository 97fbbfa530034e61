/*
 * Plays pointer input through the static EventSystem calls at screen points and checks which
 * object reacts. The fixture puts a 200 x 100 button in the middle of a canvas and sends its
 * onClick by name to a MessageCounter on a separate object, so horn->count is the number of clicks
 * that got through. Tests then put panels, canvases, groups or a scroll view around the button, or
 * read the journal of a PointerLog instead. Counts add up within a test, so a later expectation
 * includes the earlier clicks.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/execute_events.h"
#include "engine/ui/scroll_rect.h"
#include "tests/engine/ui/pointer_log.h"
#include "tests/engine/ui/ui_fixture.h"

using namespace engine;
using ui_testing::MessageCounter;
using ui_testing::PointerLog;

namespace {

// Half of 1920 x 1080, the screen the expected positions are worked out for; an image placed with
// a zero offset on a canvas is centred here.
constexpr Vector2 kCentre{960, 540};

class EventSystemTest : public ui_testing::UiFixture {
  protected:
    EventSystemTest() : canvas(MakeCanvas("Hud")), target(CreateGameObject("Target")) {
        horn = target->AddComponent<MessageCounter>("OnButtonHornDown");
        button =
            MakeImage("ButtonHorn", *canvas, {}, {200, 100}).gameObject().AddComponent<Button>();
        // This string must equal the one given to the MessageCounter above: the name is the only
        // link between the button and the counter.
        button->onClick.AddMessage(target, "OnButtonHornDown");
    }
    GameObject* canvas;
    GameObject* target;
    MessageCounter* horn;
    Button* button;
};

TEST_F(EventSystemTest, AClickReachesTheHandlerByName) {
    int listened = 0;
    // The listener refers to a local variable, so the button must not be clicked after the test
    // body ends.
    button->onClick.AddListener(this, [&listened] { ++listened; });
    Click(kCentre);
    EXPECT_EQ(horn->count, 1);
    EXPECT_EQ(listened, 1);
    // Just outside the 200 x 100 button: nothing.
    Click({kCentre.x + 101, kCentre.y});
    // The button spans x 860 to 1060, so the second click at 1061 misses it and the count stays at
    // 1.
    EXPECT_EQ(horn->count, 1);
}

TEST_F(EventSystemTest, PressThenReleaseElsewhereIsNoClick) {
    EventSystem::PointerDown(EventSystem::kMouse, kCentre);
    EventSystem::PointerMove(EventSystem::kMouse, {kCentre.x + 300, kCentre.y});
    // The release at x 1260 is 200 past the button's right edge, so press and release do not fall
    // on the same object.
    EventSystem::PointerUp(EventSystem::kMouse, {kCentre.x + 300, kCentre.y});
    EXPECT_EQ(horn->count, 0);
}

TEST_F(EventSystemTest, APanelInFrontBlocksTheButtonBehindIt) {
    // Covers x 760..1160 and y 340..740, which hides the whole button; both are children of the
    // same canvas, so only sibling order decides which is in front.
    Image& panel = MakeImage("Panel", *canvas, {}, {400, 400});
    Click(kCentre);
    EXPECT_EQ(horn->count, 0) << "a later sibling draws on top and takes the pointer";
    EXPECT_EQ(EventSystem::RaycastTop(kCentre), &panel.gameObject());

    // The panel stays where it is and only stops taking the pointer, so the click falls through to
    // the button.
    panel.raycastTarget = false;
    Click(kCentre);
    EXPECT_EQ(horn->count, 1);

    // Switched back on so that the group added next is the only thing letting the pointer through.
    panel.raycastTarget = true;
    panel.gameObject().AddComponent<CanvasGroup>()->blocksRaycasts = false;
    Click(kCentre);
    EXPECT_EQ(horn->count, 2);
}

TEST_F(EventSystemTest, AHigherSortingOrderIsInFrontWhateverTheCreationOrder) {
    // Made after the button's canvas, yet order -1 puts it behind, so its cover does not stop the
    // click.
    GameObject* back = MakeCanvas("Back", -1);
    MakeImage("Cover", *back, {}, {400, 400});
    Click(kCentre);
    EXPECT_EQ(horn->count, 1);

    GameObject* front = MakeCanvas("Front", 5);
    Image& cover = MakeImage("Cover", *front, {}, {400, 400});
    Click(kCentre);
    // Order 5 is in front, so the cover takes this click and the count does not move.
    EXPECT_EQ(horn->count, 1);
    front->GetComponent<Canvas>()->SetEnabled(false);
    Click(kCentre);
    EXPECT_EQ(horn->count, 2) << "a switched-off canvas is neither drawn nor hit";
    // The canvas is back in front; now the inactive cover alone has to let the click through.
    front->GetComponent<Canvas>()->SetEnabled(true);
    cover.gameObject().SetActive(false);
    Click(kCentre);
    EXPECT_EQ(horn->count, 3);
}

TEST_F(EventSystemTest, ANonInteractableButtonCatchesThePointerButDoesNothing) {
    // Lies behind the button at the click point, so it would be the top hit if a non-interactable
    // button let the pointer pass.
    MakeImage("Behind", *canvas, {}, {10, 10}).transform().SetAsFirstSibling();
    button->SetInteractable(false);
    Click(kCentre);
    EXPECT_EQ(horn->count, 0);
    EXPECT_EQ(EventSystem::RaycastTop(kCentre), &button->gameObject());

    button->SetInteractable(true);
    // The button's own flag is true again, but the group on its canvas disables it all the same,
    // and the selection state shows it.
    canvas->AddComponent<CanvasGroup>()->interactable = false;
    Click(kCentre);
    EXPECT_EQ(horn->count, 0);
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Disabled);
}

TEST_F(EventSystemTest, EventsBubbleToTheNearestHandlerAndEnterExitFollowThePointer) {
    // PointerLog keeps the address of this vector, so it has to stay in scope while the card
    // receives events.
    std::vector<std::string> journal;
    Image& card = MakeImage("Card", *canvas, {500, 0}, {200, 200});
    card.gameObject().AddComponent<PointerLog>("card", journal);
    // The label inside the card has no handler: its events go to the card.
    MakeImage("Label", card.gameObject(), {}, {50, 50});

    // The card is centred at 960 + 500 = 1460 and spans x 1360..1560; the label sits in its
    // middle, so the pointer hits the label first.
    Vector2 on_label{1460, 540};
    EventSystem::PointerMove(EventSystem::kMouse, on_label);
    Click(on_label);
    // A second click on the same spot raises the click count to 2. No second enter is logged,
    // because the pointer has not left the card.
    Click(on_label);
    EventSystem::PointerMove(EventSystem::kMouse, {100, 100});
    EXPECT_EQ(journal,
              (std::vector<std::string>{"card:enter", "card:down", "card:up", "card:click1",
                                        "card:down", "card:up", "card:click2", "card:exit"}));
}

TEST_F(EventSystemTest, EveryHandlerOfAnObjectGetsThePressInOrderHoweverMany) {
    // Fewer than, as many as and more than fit without allocating.
    for (size_t count :
         {size_t{1}, ExecuteEvents::kInlineHandlers, ExecuteEvents::kInlineHandlers + 3}) {
        std::vector<std::string> journal;
        Image& card = MakeImage("Card", *canvas, {500, 0}, {200, 200});
        std::vector<std::string> expected;
        for (size_t i = 0; i < count; ++i) {
            card.gameObject().AddComponent<PointerLog>(std::to_string(i), journal);
            expected.push_back(std::to_string(i) + ":down");
        }
        EventSystem::PointerDown(EventSystem::kMouse, {1460, 540});
        // Other lines, such as an enter, are dropped so that only the order of the presses is
        // compared.
        std::erase_if(journal, [](const std::string& line) { return !line.ends_with(":down"); });
        EXPECT_EQ(journal, expected) << count << " handlers";
        // Ends the press while the card still exists, so the next round starts with no button
        // held.
        EventSystem::PointerCancel(EventSystem::kMouse);
        // The card has to go before its journal does at the end of this round, and before the next
        // card takes the same place.
        DestroyImmediate(&card.gameObject());
    }
}

TEST_F(EventSystemTest, IsPointerOverUiTellsWhetherAPointerIsOverATarget) {
    EventSystem::PointerMove(EventSystem::kMouse, {10, 10});
    EXPECT_FALSE(EventSystem::IsPointerOverUI());
    EventSystem::PointerMove(EventSystem::kMouse, kCentre);
    EXPECT_TRUE(EventSystem::IsPointerOverUI(EventSystem::kMouse));

    // With the mouse off the button, pointer 3 is the only one over a target, so the call without
    // an id has to look beyond the mouse.
    EventSystem::PointerMove(EventSystem::kMouse, {10, 10});
    EventSystem::PointerDown(3, kCentre);
    EXPECT_TRUE(EventSystem::IsPointerOverUI());
    EXPECT_TRUE(EventSystem::IsPointerOverUI(3));
    EventSystem::PointerUp(3, kCentre);
    EXPECT_EQ(EventSystem::GetPointer(3), nullptr) << "a lifted finger is forgotten";
    EXPECT_FALSE(EventSystem::IsPointerOverUI());
    // The finger went down and up on the button, which counts as a click just as with the mouse.
    EXPECT_EQ(horn->count, 1);
}

TEST_F(EventSystemTest, DraggingAScrollViewCancelsTheClickOfTheButtonInIt) {
    RectTransform& view = MakeImage("Scroll View", *canvas, {}, {600, 600}).rectTransform();
    RectTransform& content = MakeRect("Content", view.gameObject(), {}, {600, 1200});
    auto* scroll = view.gameObject().AddComponent<ScrollRect>();
    scroll->content = &content;
    scroll->horizontal = false;
    // As a sibling, the later-made view would cover the button. Inside the content the button is
    // in front, still at the centre, and its drags can reach the ScrollRect above it.
    button->transform().SetParent(&content.transform(), false);

    EventSystem::PointerDown(EventSystem::kMouse, kCentre);
    EventSystem::PointerMove(EventSystem::kMouse, {kCentre.x, kCentre.y + 40});
    // The pointer comes back to 5 units from the press before the release. Having dragged 40 units
    // away is enough to lose the click; the final distance does not bring it back.
    EventSystem::PointerMove(EventSystem::kMouse, {kCentre.x, kCentre.y + 5});
    EventSystem::PointerUp(EventSystem::kMouse, {kCentre.x, kCentre.y + 5});
    EXPECT_EQ(horn->count, 0);
    EXPECT_FALSE(scroll->isDragging());

    // A press that stays within the drag threshold is still a click.
    EventSystem::PointerDown(EventSystem::kMouse, kCentre);
    EventSystem::PointerMove(EventSystem::kMouse, {kCentre.x, kCentre.y + 4});
    EventSystem::PointerUp(EventSystem::kMouse, {kCentre.x, kCentre.y + 4});
    EXPECT_EQ(horn->count, 1);
}

TEST_F(EventSystemTest, AnEventTriggerSendsPressAndReleaseByName) {
    // The driving HUD's push buttons: down and up reach the target as named messages.
    auto* up = target->AddComponent<MessageCounter>("OnButtonHornUp");
    auto* trigger = button->gameObject().AddComponent<EventTrigger>();
    // Both counters sit on the same target, so only the method names keep press and release apart.
    trigger->On(EventTrigger::Type::PointerDown).AddMessage(target, "OnButtonHornDown");
    trigger->On(EventTrigger::Type::PointerUp).AddMessage(target, "OnButtonHornUp");
    // Leaves the trigger as the only sender of this message; otherwise a click would raise the
    // same count.
    button->onClick.RemoveAllMessages();

    EventSystem::PointerDown(0, kCentre);
    EXPECT_EQ(horn->count, 1);
    EXPECT_EQ(up->count, 0);
    // A release away from the button still ends the press.
    EventSystem::PointerUp(0, {10, 10});
    // The up message goes to the object that took the press, although nothing of it is under (10,
    // 10).
    EXPECT_EQ(up->count, 1);
}

TEST_F(EventSystemTest, ADestroyedMessageTargetIsSkipped) {
    // The counter goes with its object, so horn must not be read from here on; the test uses its
    // own listener instead.
    DestroyImmediate(target);
    // The message to the destroyed target is dropped; the button keeps working.
    Click(kCentre);
    int listened = 0;
    // Added after the first click, so the expected 1 is the second click alone.
    button->onClick.AddListener(this, [&listened] { ++listened; });
    Click(kCentre);
    EXPECT_EQ(listened, 1);
}

}  // namespace
