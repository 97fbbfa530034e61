#pragma once
// A UI test scene: a runtime, a 1920 x 1080 screen and helpers that build canvases and elements.
// With the reference resolution equal to the screen, canvas units are screen pixels and the
// canvas centre is the screen point (960, 540).
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace ui_testing {

class UiFixture : public ::testing::Test {
  protected:
    UiFixture() {
        engine::EventSystem::Reset();
        engine::Screen::Report(1920, 1080, 96);
    }
    ~UiFixture() override { engine::EventSystem::Reset(); }

    engine::GameObject* MakeCanvas(const std::string& name, int sorting_order = 0) {
        engine::GameObject* object = engine::CreateGameObject(name);
        object->AddComponent<engine::Canvas>()->sortingOrder = sorting_order;
        object->AddComponent<engine::CanvasScaler>()->referenceResolution = {1920, 1080};
        return object;
    }

    // A centre-anchored element of the given size whose pivot sits at `position` from the
    // parent's centre.
    engine::RectTransform& MakeRect(const std::string& name, engine::GameObject& parent,
                                    engine::Vector2 position = {},
                                    engine::Vector2 size = {100, 100}) {
        engine::GameObject* object = engine::CreateGameObject(name, &parent.transform());
        auto& rt = engine::RectTransform::Of(*object);
        rt.SetAnchoredPosition(position);
        rt.SetSizeDelta(size);
        return rt;
    }

    // An element with an Image, so that it catches the pointer.
    engine::Image& MakeImage(const std::string& name, engine::GameObject& parent,
                             engine::Vector2 position = {}, engine::Vector2 size = {100, 100}) {
        engine::RectTransform& rt = MakeRect(name, parent, position, size);
        return *rt.gameObject().AddComponent<engine::Image>();
    }

    // A full press and release at one screen point.
    static void Click(engine::Vector2 screen, int pointer = engine::EventSystem::kMouse) {
        engine::EventSystem::PointerDown(pointer, screen);
        engine::EventSystem::PointerUp(pointer, screen);
    }

    engine::Runtime runtime;
};

}  // namespace ui_testing
