#pragma once
// The HUD's colours and type: a deep blue-slate glass for panels, warm signal colours for
// actions, and bold white type with enough size to read at arm's length on a phone.
#include "engine/math/color.h"

namespace railmoor::ui_kit::theme {

using engine::Color;

inline constexpr Color kPanel{0.11f, 0.16f, 0.24f, 0.86f};
inline constexpr Color kPanelLight{0.2f, 0.28f, 0.4f, 0.92f};
inline constexpr Color kPanelDeep{0.06f, 0.09f, 0.14f, 0.92f};
inline constexpr Color kRim{0.55f, 0.75f, 1, 0.35f};
inline constexpr Color kText{1, 1, 1, 1};
inline constexpr Color kTextDim{0.74f, 0.8f, 0.9f, 1};
inline constexpr Color kGold{1, 0.78f, 0.22f, 1};
inline constexpr Color kGreen{0.2f, 0.78f, 0.36f, 1};
inline constexpr Color kGreenDeep{0.08f, 0.5f, 0.2f, 1};
inline constexpr Color kRed{0.9f, 0.22f, 0.18f, 1};
inline constexpr Color kOrange{1, 0.55f, 0.12f, 1};
inline constexpr Color kBlue{0.2f, 0.52f, 0.95f, 1};
inline constexpr Color kSteel{0.72f, 0.78f, 0.86f, 1};
inline constexpr Color kShadow{0, 0, 0, 0.26f};

inline constexpr const char* kBoldFont = "fonts/DejaVuSans-Bold";
inline constexpr const char* kFont = "fonts/DejaVuSans";

// Type sizes in canvas units of the 1920 x 1080 reference.
inline constexpr int kTitleSize = 44;
inline constexpr int kLabelSize = 32;
inline constexpr int kSmallSize = 24;

// The smallest side of anything the player presses.
inline constexpr float kTouchTarget = 96;

}  // namespace railmoor::ui_kit::theme
