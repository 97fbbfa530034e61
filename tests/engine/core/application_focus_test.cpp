// Focus changes reach every listener still registered, even one that leaves while being told.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/application_focus.h"

namespace {

TEST(ApplicationFocusTest, ListenersHearEachChangeUntilTheyLeave) {
    std::vector<int> heard;
    int first =
        engine::Application::AddFocusListener([&](bool focus) { heard.push_back(focus ? 1 : 0); });
    int leaving = 0;
    leaving = engine::Application::AddFocusListener([&](bool) {
        heard.push_back(10);
        engine::Application::RemoveFocusListener(leaving);
    });
    engine::Application::NotifyFocus(false);
    engine::Application::NotifyFocus(true);
    engine::Application::RemoveFocusListener(first);
    engine::Application::NotifyFocus(false);
    EXPECT_EQ(heard, (std::vector<int>{0, 10, 1}));
}

}  // namespace
