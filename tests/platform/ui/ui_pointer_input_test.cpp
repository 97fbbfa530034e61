/*
 * Feeds hand-built SDL mouse, finger, window and key events to UiPointerInput and DevOverlay and
 * checks what they cause. A fixture puts one button on a 1280 x 720 pixel screen, and its events
 * go through Handle with a window of half that size in points, so a press must be scaled and
 * flipped before it can hit. The tests then read the button's click count and the pointers
 * EventSystem holds. EventSystem is reached through static calls, so the fixture resets it both
 * before and after a test.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/platform/ui_dev_overlay.h"
#include "engine/platform/ui_pointer_input.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

using namespace engine;
using engine::platform::PointerSpace;
using engine::platform::UiPointerInput;

namespace {

// A high-density window: 640 x 360 points, 1280 x 720 pixels.
constexpr PointerSpace kSpace{640, 360, 1280, 720};

// SDL_Event is a union, so only the member that belongs to the type is filled: motion for a move,
// button for the rest. Coordinates are window points with y counted downwards.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.which = which;
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

// SDL gives touch positions as fractions of the window from 0 to 1, unlike the points of a mouse
// event.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

class UiPointerInputTest : public ::testing::Test {
  protected:
    // The runtime member is constructed before this body runs, so game objects can be created
    // here.
    UiPointerInputTest() {
        EventSystem::Reset();
        Screen::Report(1280, 720, 96);
        GameObject* canvas = CreateGameObject("Hud");
        canvas->AddComponent<Canvas>();
        // 100 x 100 pixels around the pixel (200, 620): the point (100, 50) of the window.
        GameObject* object = CreateGameObject("ButtonHorn", &canvas->transform());
        // The anchored position is an offset from the canvas centre (640, 360), here (-440, 260).
        RectTransform::Of(*object).SetAnchoredPosition({200 - 640, 620 - 360});
        object->AddComponent<Image>();
        button = object->AddComponent<Button>();
        button->onClick.AddListener(this, [this] { ++clicks; });
    }
    ~UiPointerInputTest() override { EventSystem::Reset(); }

    Runtime runtime;
    UiPointerInput input;
    Button* button;
    int clicks = 0;
};

TEST_F(UiPointerInputTest, MouseClicksArriveInDrawablePixelsWithYUp) {
    EXPECT_TRUE(input.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 100, 50), kSpace));
    EXPECT_TRUE(input.Handle(Mouse(SDL_MOUSEBUTTONUP, 100, 50), kSpace));
    EXPECT_EQ(clicks, 1);
    const PointerEventData* mouse = EventSystem::GetPointer(EventSystem::kMouse);
    ASSERT_NE(mouse, nullptr);
    EXPECT_EQ(mouse->position, (Vector2{200, 620}));

    // The same spot mirrored top to bottom is empty.
    input.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 100, 310), kSpace);
    // 310 points are 620 pixels from the top and so 100 from the bottom, well below the button's
    // 570 to 670.
    input.Handle(Mouse(SDL_MOUSEBUTTONUP, 100, 310), kSpace);
    EXPECT_EQ(clicks, 1);

    SDL_Event right = Mouse(SDL_MOUSEBUTTONDOWN, 100, 50);
    right.button.button = SDL_BUTTON_RIGHT;
    EXPECT_FALSE(input.Handle(right, kSpace)) << "only the left button presses";
}

TEST_F(UiPointerInputTest, FingersGetTheSmallestFreeIdAndCopiesAsMouseAreIgnored) {
    // The finger's spot as fractions of the window: (100 / 640, 50 / 360).
    float fx = 100.0f / 640, fy = 50.0f / 360;
    input.Handle(Finger(SDL_FINGERDOWN, 501, fx, fy), kSpace);
    // SDL repeats a touch as a mouse event marked SDL_TOUCH_MOUSEID. If it were handled, one tap
    // would press twice.
    EXPECT_FALSE(input.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 100, 50, SDL_TOUCH_MOUSEID), kSpace));
    input.Handle(Finger(SDL_FINGERDOWN, 502, 0.9f, 0.9f), kSpace);
    ASSERT_NE(EventSystem::GetPointer(0), nullptr);
    ASSERT_NE(EventSystem::GetPointer(1), nullptr);
    EXPECT_NEAR(EventSystem::GetPointer(0)->position.x, 200, 1e-3f);
    EXPECT_NEAR(EventSystem::GetPointer(0)->position.y, 620, 1e-3f);

    input.Handle(Finger(SDL_FINGERUP, 501, fx, fy), kSpace);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(EventSystem::GetPointer(0), nullptr);
    // Finger 502 still holds id 1, so the gap at 0 is filled before 2 is used.
    input.Handle(Finger(SDL_FINGERDOWN, 503, 0.5f, 0.5f), kSpace);
    EXPECT_NE(EventSystem::GetPointer(0), nullptr) << "id 0 is free again";
    EXPECT_FALSE(input.Handle(Finger(SDL_FINGERMOTION, 999, 0.1f, 0.1f), kSpace))
        << "a finger never pressed is not followed";
}

TEST_F(UiPointerInputTest, LosingFocusEndsEveryPressWithoutAClick) {
    input.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 100, 50), kSpace);
    input.Handle(Finger(SDL_FINGERDOWN, 7, 100.0f / 640, 50.0f / 360), kSpace);
    SDL_Event blur{};
    blur.type = SDL_WINDOWEVENT;
    blur.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    input.Handle(blur, kSpace);
    // Both releases land on the button, so only the presses dropped at the focus loss keep the
    // count at 0.
    input.Handle(Mouse(SDL_MOUSEBUTTONUP, 100, 50), kSpace);
    input.Handle(Finger(SDL_FINGERUP, 7, 100.0f / 640, 50.0f / 360), kSpace);
    EXPECT_EQ(clicks, 0);
}

TEST(DevOverlayTest, F3TogglesTheOverlay) {
    engine::platform::DevOverlay overlay;
    SDL_Event f3{};
    f3.type = SDL_KEYDOWN;
    f3.key.keysym.sym = SDLK_F3;
    EXPECT_TRUE(overlay.HandleEvent(f3));
    EXPECT_TRUE(overlay.visible());
    // SDL sends further key-down events with repeat set while a key is held; toggling on them
    // would switch the overlay at the repeat rate.
    f3.key.repeat = 1;
    overlay.HandleEvent(f3);
    EXPECT_TRUE(overlay.visible()) << "holding the key does not flicker it";
    f3.key.repeat = 0;
    overlay.HandleEvent(f3);
    EXPECT_FALSE(overlay.visible());
    SDL_Event other = f3;
    other.key.keysym.sym = SDLK_F4;
    EXPECT_FALSE(overlay.HandleEvent(other));
}

}  // namespace
