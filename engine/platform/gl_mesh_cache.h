#pragma once
// Meshes on the graphics card: one vertex array per mesh, uploaded on first use and again when
// its revision changes, released once the mesh itself is gone.
#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/mesh.h"

namespace engine::gl {

// Attribute slots shared by every program.
enum Attribute : GLuint { kPosition = 0, kNormal = 1, kUv = 2, kColor = 3, kInstance = 4 };

struct GpuMesh {
    GLuint vao = 0;
    GLuint buffer = 0;
    GLuint indices = 0;
    GLsizei indexCount = 0;
    bool normals = false, uvs = false, colors = false;  // else shaders read a constant
    uint64_t revision = 0;
    std::weak_ptr<Mesh> owner;
};

class MeshCache {
  public:
    MeshCache() = default;
    ~MeshCache();
    MeshCache(const MeshCache&) = delete;
    MeshCache& operator=(const MeshCache&) = delete;

    const GpuMesh& Get(const std::shared_ptr<Mesh>& mesh);
    // Binds the vertex array and sets the constants of the attributes the mesh lacks (those
    // are context state, not part of the array).
    static void Bind(const GpuMesh& gpu);
    // Frees the arrays of meshes that no longer exist.
    void Collect();
    size_t size() const { return meshes_.size(); }

    // The instance slots read these while no per-copy buffer is bound: the identity matrix.
    static void ResetInstanceAttributes();

  private:
    static void Upload(GpuMesh& gpu, const Mesh& mesh);
    static void Release(GpuMesh& gpu);
    std::unordered_map<const Mesh*, GpuMesh> meshes_;
};

}  // namespace engine::gl
