#pragma once
// Local notifications: builds the notification's parameters and hands back its identifier. This
// game shows none (nothing reaches the device's notification service), so cancelling does nothing.
#include <chrono>
#include <cstdint>
#include <random>
#include <string>

#include "engine/core/component.h"
#include "engine/math/color.h"

namespace railmoor {

class NuvLocalNotification : public engine::Component {
  public:
    enum class NotificationIcon : int32_t {
        Bell = 0,
        Clock = 1,
        Event = 2,
        Heart = 3,
        Message = 4,
        Star = 5
    };
    struct NotificationParams {
        int32_t Id = 0;
        std::chrono::seconds Delay{0};
        std::string Title, Message, Ticker;
        bool Sound = true, Vibrate = true, Light = true;
        NotificationIcon SmallIcon = NotificationIcon::Bell;
        engine::Color SmallIconColor{1, 1, 1, 1};
        std::string LargeIcon;
    };

    int32_t Send(std::chrono::seconds delay, const std::string& title, const std::string& message,
                 engine::Color smallIconColor, NotificationIcon smallIcon);
    int32_t SendWithAppIcon(std::chrono::seconds delay, const std::string& title,
                            const std::string& message, engine::Color smallIconColor,
                            NotificationIcon smallIcon);
    int32_t SendCustom(const NotificationParams& params);
    void SendNotification(int32_t sentId, int64_t seconds, const std::string& title,
                          const std::string& text);
    void ScheduleSimple();
    void ScheduleNormal();
    void Cancel(int32_t) {}
    void CancelAll() {}
    void CancelAllNonStatic() {}

    // 0xRRGGBB from channels in 0..1 (clamped; alpha dropped).
    static int32_t ColotToInt(const engine::Color& color);
    static std::string GetSmallIconName(NotificationIcon icon);
    // What the last call built, for whoever wants to see it (nothing is shown).
    const NotificationParams& lastParams() const { return last_; }
    bool WantsFixedUpdate() const override { return false; }

  private:
    NotificationParams Build(std::chrono::seconds delay, const std::string& title,
                             const std::string& message, engine::Color color, NotificationIcon icon,
                             std::string largeIcon);
    NotificationParams last_;
    std::mt19937 random_{std::random_device{}()};
};

}  // namespace railmoor
