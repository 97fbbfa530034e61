/*
 * Names the fixed colours that part builders paint into vertex colours, so changing a value here
 * recolours every part that uses it. The constants are evaluated at compile time, and being inline
 * they are one object each across all source files that include the header.
 */
#pragma once
// Colours shared by every model: running gear, metals, glass, loads. Liveries live in each
// model's table row.
#include "engine/math/color.h"

namespace railmoor::parts::palette {

using engine::Color;

// AddBogie passes this as the wheelset colour, which WheelsetMesh writes into its shared mesh key.
inline constexpr Color kWheelSteel = Color::FromRgba8(74, 72, 70);
inline constexpr Color kWheelTread = Color::FromRgba8(150, 146, 140);
inline constexpr Color kFrameBlack = Color::FromRgba8(36, 36, 38);
inline constexpr Color kIronBlack = Color::FromRgba8(28, 28, 30);
inline constexpr Color kSmokeboxGrey = Color::FromRgba8(66, 66, 68);
inline constexpr Color kBrass = Color::FromRgba8(181, 146, 72);
// Paints both the pantograph's collector bow and the roof line's busbar, so the two match.
inline constexpr Color kCopper = Color::FromRgba8(166, 98, 62);
inline constexpr Color kBufferBeamRed = Color::FromRgba8(138, 36, 30);
inline constexpr Color kBufferFace = Color::FromRgba8(120, 118, 112);
inline constexpr Color kRoofGrey = Color::FromRgba8(104, 106, 108);
inline constexpr Color kGrilleDark = Color::FromRgba8(44, 46, 48);
inline constexpr Color kHandrail = Color::FromRgba8(196, 190, 172);
inline constexpr Color kGlass = Color::FromRgba8(44, 60, 72);
inline constexpr Color kLampGlass = Color::FromRgba8(250, 240, 205);
inline constexpr Color kTailLamp = Color::FromRgba8(150, 26, 24);
inline constexpr Color kRubber = Color::FromRgba8(30, 30, 30);
inline constexpr Color kInsulator = Color::FromRgba8(150, 84, 60);
inline constexpr Color kCoal = Color::FromRgba8(26, 26, 28);
inline constexpr Color kTimber = Color::FromRgba8(124, 90, 58);
inline constexpr Color kDeckTimber = Color::FromRgba8(104, 80, 56);
inline constexpr Color kConcrete = Color::FromRgba8(168, 164, 156);
inline constexpr Color kYellowLine = Color::FromRgba8(214, 176, 62);

}  // namespace railmoor::parts::palette
