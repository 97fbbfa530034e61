/*
 * Fills a parameter record, keeps it as the latest one and returns its id. Send, SendWithAppIcon
 * and the two samples go through Build, which draws a random id, while SendNotification fills its
 * own record around the caller's id. Each of these paths ends in SendCustom, the one place that
 * stores the record lastParams hands out.
 */
#include "toolkit/services/nuv_local_notification.h"

#include <algorithm>
#include <cmath>

namespace railmoor {
namespace {

int Channel(float value) {
    return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

}  // namespace

NuvLocalNotification::NotificationParams NuvLocalNotification::Build(
    std::chrono::seconds delay, const std::string& title, const std::string& message,
    engine::Color color, NotificationIcon icon, std::string largeIcon) {
    NotificationParams p;
    // Both bounds are included, so a drawn id is never negative.
    p.Id = std::uniform_int_distribution<int32_t>(0, 2147483646)(random_);
    p.Delay = delay;
    p.Title = title;
    p.Message = message;
    p.Ticker = message;
    p.SmallIcon = icon;
    p.SmallIconColor = color;
    p.LargeIcon = std::move(largeIcon);
    return p;
}

int32_t NuvLocalNotification::Send(std::chrono::seconds delay, const std::string& title,
                                   const std::string& message, engine::Color smallIconColor,
                                   NotificationIcon smallIcon) {
    return SendCustom(Build(delay, title, message, smallIconColor, smallIcon, ""));
}

int32_t NuvLocalNotification::SendWithAppIcon(std::chrono::seconds delay, const std::string& title,
                                              const std::string& message,
                                              engine::Color smallIconColor,
                                              NotificationIcon smallIcon) {
    return SendCustom(Build(delay, title, message, smallIconColor, smallIcon, "app_icon"));
}

int32_t NuvLocalNotification::SendCustom(const NotificationParams& params) {
    last_ = params;
    return params.Id;
}

// The ticker is a fixed text here, whereas Build repeats the message in it.
void NuvLocalNotification::SendNotification(int32_t sentId, int64_t seconds,
                                            const std::string& title, const std::string& text) {
    NotificationParams p;
    p.Id = sentId;
    p.Delay = std::chrono::seconds(seconds);
    p.Title = title;
    p.Message = text;
    p.Ticker = "Ticker";
    p.SmallIcon = NotificationIcon::Bell;
    p.SmallIconColor = engine::Color{1, 68.0f / 255, 68.0f / 255, 1};
    p.LargeIcon = "app_icon";
    SendCustom(p);
}

void NuvLocalNotification::ScheduleSimple() {
    Send(std::chrono::seconds(5), "Simple notification", "Customize icon and color",
         engine::Color{1, 0.3f, 0.15f, 1}, NotificationIcon::Bell);
}

void NuvLocalNotification::ScheduleNormal() {
    SendWithAppIcon(std::chrono::seconds(5), "Notification", "Notification with app icon",
                    engine::Color{0, 0.6f, 1, 1}, NotificationIcon::Message);
}

// Red takes the top byte: the sample colour 0, 0.6, 1 gives channels 0, 153, 255 and so 0x0099FF.
int32_t NuvLocalNotification::ColotToInt(const engine::Color& color) {
    return (Channel(color.r) << 16) | (Channel(color.g) << 8) | Channel(color.b);
}

std::string NuvLocalNotification::GetSmallIconName(NotificationIcon icon) {
    static constexpr const char* kNames[] = {"bell", "clock", "event", "heart", "message", "star"};
    // The unsigned cast turns a negative value into a huge index, so the single upper bound check
    // below covers both ends and falls back to the bell.
    const auto i = static_cast<std::size_t>(icon);
    return std::string("anp_") + (i < std::size(kNames) ? kNames[i] : "bell");
}

}  // namespace railmoor
