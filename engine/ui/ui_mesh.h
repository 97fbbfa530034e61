#pragma once
// Geometry of the UI: a graphic's triangles in its own space, and the frame's batched draw list
// in screen pixels that the platform draws (one command per run of equal texture and clip).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"

namespace engine {

class FontAtlas;

struct UiVertex {
    Vector2 position;
    Vector2 uv;
    Color color;
};

// What a batch samples: a texture resource, a font's glyph atlas, or neither (plain white).
struct UiTextureRef {
    std::string path;
    const FontAtlas* fontAtlas = nullptr;
    bool operator==(const UiTextureRef&) const = default;
};

// A graphic's texture as read while the list is built: the path stays the graphic's own, so
// that reading it copies nothing.
struct UiTextureView {
    std::string_view path;
    const FontAtlas* fontAtlas = nullptr;
    bool operator==(const UiTextureView&) const = default;
};

// Triangles of one graphic.
struct UiMesh {
    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    // Corners in order bottom-left, top-left, top-right, bottom-right.
    void AddQuad(const UiVertex& bl, const UiVertex& tl, const UiVertex& tr, const UiVertex& br);
    // An axis-aligned quad from a rectangle and its texture coordinates.
    void AddRect(const Rect& position, const Rect& uv, const Color& color);
    void AddTriangle(const UiVertex& a, const UiVertex& b, const UiVertex& c);
};

struct UiDrawCommand {
    UiTextureRef texture;
    // Screen rectangle outside which nothing is drawn, when set.
    std::optional<Rect> clip;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

class UiDrawList {
  public:
    void Clear();
    // Appends a graphic's mesh, already in screen pixels, merging with the previous command when
    // texture and clip match.
    void Append(const UiMesh& mesh, const UiTextureView& texture, const std::optional<Rect>& clip);

    const std::vector<UiVertex>& vertices() const { return vertices_; }
    const std::vector<uint32_t>& indices() const { return indices_; }
    std::span<const UiDrawCommand> commands() const { return {commands_.data(), used_commands_}; }

  private:
    std::vector<UiVertex> vertices_;
    std::vector<uint32_t> indices_;
    // Commands past the used ones are kept for their paths' storage: a frame like the last one
    // copies its texture paths without allocating.
    std::vector<UiDrawCommand> commands_;
    size_t used_commands_ = 0;
};

}  // namespace engine
