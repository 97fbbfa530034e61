/*
 * Draws the layout's warning boards into one mesh kit, so they end up as a single object. The
 * frame is set to each board's place first, and its boxes are then measured from there.
 */
#include "content/free_play/free_play_world.h"
#include "content/free_play/kit_object.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace railmoor {

void BuildWarningBoards(engine::Scene& scene, const RailwayLayout& layout) {
    constexpr engine::Color kPost = engine::Color::FromRgba8(90, 92, 96);
    constexpr engine::Color kBoard = engine::Color::FromRgba8(236, 190, 40);
    constexpr engine::Color kMark = engine::Color::FromRgba8(24, 24, 26);
    engine::GameObject* boards = scene.CreateObject("WarningBoards");
    parts::MeshKit kit;
    for (const WarningBoard& board : layout.warningBoards) {
        kit.SetFrame(parts::At(board.position, board.rotation));
        kit.Box({0, 1.4f, 0}, {0.14f, 2.8f, 0.14f}, kPost);
        // Turned by 45 degrees, the square stands on a corner and reaches about 0.92 either side
        // of 3.2. Its lower corner, near 2.28, overlaps the post's top at 2.8.
        kit.Box({0, 3.2f, 0}, {1.3f, 1.3f, 0.08f}, engine::Quaternion::Euler(0, 0, 45), kBoard);
        // Two black bars on either face: a speed restriction ahead.
        for (float z : {-0.05f, 0.05f})
            for (float x : {-0.22f, 0.22f})
                kit.Box({x, 3.2f, z}, {0.16f, 0.8f, 0.02f}, kMark);
    }
    kit.SetFrame(engine::Matrix4x4::identity);
    KitObject(&boards->transform(), "Boards", kit);
}

}  // namespace railmoor
