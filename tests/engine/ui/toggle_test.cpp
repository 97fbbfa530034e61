/*
 * Checks that clicks and calls from code switch toggles, show or hide their checkmarks and notify,
 * both alone and in a group. The listeners write into one shared vector, an index followed by "+"
 * or "-", so the order of changes across toggles can be compared. The group exists from the start,
 * but toggles join it only in the group test.
 */
#include <gtest/gtest.h>

#include "engine/ui/toggle.h"
#include "tests/engine/ui/ui_fixture.h"

using namespace engine;

namespace {

// Three 100 x 100 toggles side by side at x = 860, 960 and 1060, each with a checkmark.
class ToggleTest : public ui_testing::UiFixture {
  protected:
    ToggleTest() {
        GameObject* canvas = MakeCanvas("Panel");
        group = canvas->AddComponent<ToggleGroup>();
        for (int i = 0; i < 3; ++i) {
            Image& box = MakeImage("Toggle" + std::to_string(i), *canvas,
                                   {-100.0f + 100.0f * static_cast<float>(i), 0});
            auto* toggle = box.gameObject().AddComponent<Toggle>();
            // With no fade the checkmark's alpha can be read right after a click, without running
            // frames.
            toggle->toggleTransition = Toggle::ToggleTransition::None;
            toggle->graphic = &MakeImage("Checkmark", box.gameObject(), {}, {50, 50});
            // The checkmark covers the centre, where the tests click, so it is kept from catching
            // the pointer in place of the box.
            toggle->graphic->raycastTarget = false;
            toggle->SetIsOnWithoutNotify(false);
            toggle->onValueChanged.AddListener(this, [this, i](bool on) {
                changes.push_back(std::to_string(i) + (on ? "+" : "-"));
            });
            toggles.push_back(toggle);
        }
    }
    static Vector2 On(int i) { return {860.0f + 100.0f * static_cast<float>(i), 540}; }
    ToggleGroup* group;
    std::vector<Toggle*> toggles;
    std::vector<std::string> changes;
};

TEST_F(ToggleTest, AClickFlipsItAndShowsTheCheckmark) {
    Click(On(1));
    EXPECT_TRUE(toggles[1]->isOn());
    EXPECT_FLOAT_EQ(toggles[1]->graphic->tint().a, 1);
    Click(On(1));
    EXPECT_FALSE(toggles[1]->isOn());
    EXPECT_FLOAT_EQ(toggles[1]->graphic->tint().a, 0);
    EXPECT_EQ(changes, (std::vector<std::string>{"1+", "1-"}));
}

TEST_F(ToggleTest, InAGroupOneIsOnAtATime) {
    for (Toggle* t : toggles)
        t->SetGroup(group);
    Click(On(0));
    Click(On(2));
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[2]->isOn());
    // Turning on toggle 2 switches toggle 0 off first, so "0-" is reported before "2+".
    EXPECT_EQ(changes, (std::vector<std::string>{"0+", "0-", "2+"}));

    Click(On(2));
    EXPECT_TRUE(toggles[2]->isOn()) << "the group keeps its last toggle on";
    group->allowSwitchOff = true;
    Click(On(2));
    EXPECT_FALSE(toggles[2]->isOn());
    EXPECT_FALSE(group->AnyTogglesOn());

    toggles[1]->SetIsOn(true);
    group->allowSwitchOff = false;
    // Toggle 1 is on and switching off is disallowed again, but this call clears the group
    // regardless of allowSwitchOff.
    group->SetAllTogglesOff();
    EXPECT_FALSE(group->AnyTogglesOn());
}

}  // namespace
