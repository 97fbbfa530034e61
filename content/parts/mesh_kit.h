#pragma once
// The geometry of one renderer gathered from many small pieces, each placed and painted on its
// own. A vehicle body is one kit (one draw call, one bounds box) rather than a hundred objects.
// Colours go into the vertex colours; the renderer's material multiplies them.
#include <memory>
#include <span>
#include <string>

#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/mesh.h"

namespace railmoor::parts {

// One cross-section of a loft: the outline scaled and shifted in x and y, at a distance along z.
struct LoftSection {
    float z = 0;
    engine::Vector2 scale = engine::Vector2::one;
    engine::Vector2 shift = engine::Vector2::zero;
};

class MeshKit {
  public:
    // A copy of the piece moved by `placement` (normals through its inverse transpose), painted.
    void Add(const engine::Mesh& piece, const engine::Matrix4x4& placement,
             const engine::Color& color);

    void Box(const engine::Vector3& center, const engine::Vector3& size,
             const engine::Color& color);
    void Box(const engine::Vector3& center, const engine::Vector3& size,
             const engine::Quaternion& rotation, const engine::Color& color);

    // A straight bar of square section from a to b: rails, struts, stakes.
    void Bar(const engine::Vector3& a, const engine::Vector3& b, float thickness,
             const engine::Color& color);

    // A solid of revolution about the axis from `base` along `axis`. Profile points are (distance
    // along the axis, radius), in order; a radius of 0 closes the solid at that end. Corners of
    // the profile sharper than about 40 degrees stay hard, gentler ones are smoothed.
    void Lathe(const engine::Vector3& base, const engine::Vector3& axis,
               std::span<const engine::Vector2> profile, const engine::Color& color,
               int segments = 16);
    // A closed cylinder from `a` to `b`.
    void Cylinder(const engine::Vector3& a, const engine::Vector3& b, float radius,
                  const engine::Color& color, int segments = 16);
    void Sphere(const engine::Vector3& center, float radius, const engine::Color& color,
                int segments = 12);

    // A convex outline in the xy plane, counter-clockwise (x right, y up), swept along z through
    // the sections, with caps on the first and last. Sharp outline corners stay hard.
    void Loft(std::span<const engine::Vector2> outline, std::span<const LoftSection> sections,
              const engine::Color& color);
    // The outline, moved by `shift`, swept straight from z0 to z1 and capped: coach bodies,
    // hoods, roofs.
    void Prism(std::span<const engine::Vector2> outline, float z0, float z1,
               const engine::Color& color, engine::Vector2 shift = engine::Vector2::zero);

    // Every later piece is moved by this placement first (then by the piece's own): a part
    // builds in its own frame and the caller puts it where it belongs.
    void SetFrame(const engine::Matrix4x4& frame);
    const engine::Matrix4x4& frame() const { return frame_; }

    // A kit that does not record ignores every piece: the mesh it stands for already exists.
    void SetRecording(bool recording) { recording_ = recording; }
    bool recording() const { return recording_; }

    bool empty() const { return mesh_.positions.empty(); }
    size_t vertexCount() const { return mesh_.positions.size(); }
    // A finished mesh (bounds computed, identical vertices merged) holding everything added so
    // far.
    std::shared_ptr<engine::Mesh> Build(std::string name) const;

  private:
    struct Vertex {
        engine::Vector3 position, normal;
    };
    // Two triangles over four corners, wound so that they face their corners' normals.
    void Quad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d,
              const engine::Color& color);
    void Triangle(const Vertex& a, const Vertex& b, const Vertex& c, const engine::Color& color);

    engine::Mesh mesh_;
    engine::Matrix4x4 frame_ = engine::Matrix4x4::identity;
    engine::Matrix4x4 normal_frame_ = engine::Matrix4x4::identity;  // its inverse transpose
    bool recording_ = true;
};

// Placement helpers for MeshKit::SetFrame and Add.
engine::Matrix4x4 At(const engine::Vector3& position,
                     const engine::Quaternion& rotation = engine::Quaternion::identity);

}  // namespace railmoor::parts
