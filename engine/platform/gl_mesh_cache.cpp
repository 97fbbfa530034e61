/*
 * Keeps one GPU copy per mesh, filed under the mesh's address, and uploads it again when the
 * revision differs. Entries do not keep their mesh alive; Collect frees the GL objects of meshes
 * that are gone. Get comes before Bind, which also supplies constants for attributes the mesh
 * lacks. The GL context must be current throughout, the destructor included.
 */
#include "engine/platform/gl_mesh_cache.h"

#include <cstddef>
#include <vector>

namespace engine::gl {
namespace {

template <typename T>
GLsizeiptr Bytes(const std::vector<T>& v) {
    return static_cast<GLsizeiptr>(v.size() * sizeof(T));
}

const void* Offset(GLsizeiptr bytes) {
    return reinterpret_cast<const void*>(bytes);
}

}  // namespace

MeshCache::~MeshCache() {
    for (auto& [key, gpu] : meshes_)
        Release(gpu);
}

void MeshCache::ResetInstanceAttributes() {
    // Writes an identity matrix, one column for each attribute slot, for draws that have no
    // instance arrays enabled. Column 1 becomes 0, 1, 0, 0.
    for (GLuint column = 0; column < 4; ++column) {
        GLfloat unit[4] = {0, 0, 0, 0};
        unit[column] = 1;
        glVertexAttrib4fv(kInstance + column, unit);
    }
}

const GpuMesh& MeshCache::Get(const std::shared_ptr<Mesh>& mesh) {
    // A new mesh gets an empty entry here, whose owner counts as expired, so it takes the upload
    // path below.
    GpuMesh& gpu = meshes_[mesh.get()];
    // The same address may now hold a different mesh: the old one's weak pointer has expired.
    bool stale = gpu.owner.expired() || gpu.owner.lock() != mesh;
    if (gpu.vao == 0 || stale || gpu.revision != mesh->revision()) {
        // A changed revision of the same mesh keeps its GL objects and refills them; only a stale
        // entry gives them up first.
        if (stale) {
            Release(gpu);
            gpu.owner = mesh;
        }
        Upload(gpu, *mesh);
    }
    return gpu;
}

void MeshCache::Bind(const GpuMesh& gpu) {
    glBindVertexArray(gpu.vao);
    // These constants are context state and not part of the vertex array, so they are set at each
    // bind. White leaves a colour it multiplies unchanged.
    if (!gpu.normals)
        glVertexAttrib4f(kNormal, 0, 1, 0, 0);
    if (!gpu.uvs)
        glVertexAttrib4f(kUv, 0, 0, 0, 0);
    if (!gpu.colors)
        glVertexAttrib4f(kColor, 1, 1, 1, 1);
}

void MeshCache::Collect() {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (it->second.owner.expired()) {
            Release(it->second);
            // erase returns the following entry, so the iterator is advanced only in the other
            // branch.
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
}

void MeshCache::Upload(GpuMesh& gpu, const Mesh& mesh) {
    if (gpu.vao == 0) {
        glGenVertexArrays(1, &gpu.vao);
        glGenBuffers(1, &gpu.buffer);
        glGenBuffers(1, &gpu.indices);
    }
    size_t count = mesh.positions.size();
    // An attribute is used only if it has exactly one entry per vertex; any other length is
    // treated as missing.
    bool has_normals = mesh.normals.size() == count;
    bool has_uvs = mesh.uvs.size() == count;
    bool has_colors = mesh.colors.size() == count;
    // One buffer: all positions, then all normals, uvs and colours that the mesh has.
    GLsizeiptr at_normals = Bytes(mesh.positions);
    // A missing attribute takes no space. For 100 vertices with normals and colours but no uvs, at
    // 12 bytes a vector and 16 a colour, normals start at 1200, colours at 2400, and the total is
    // 4000.
    GLsizeiptr at_uvs = at_normals + (has_normals ? Bytes(mesh.normals) : 0);
    GLsizeiptr at_colors = at_uvs + (has_uvs ? Bytes(mesh.uvs) : 0);
    GLsizeiptr total = at_colors + (has_colors ? Bytes(mesh.colors) : 0);

    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.buffer);
    glBufferData(GL_ARRAY_BUFFER, total, nullptr, GL_STATIC_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, Bytes(mesh.positions), mesh.positions.data());
    glEnableVertexAttribArray(kPosition);
    glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, sizeof(Vector3), Offset(0));
    auto attribute = [](GLuint slot, bool present, GLint size, GLsizei stride, GLsizeiptr at) {
        if (present) {
            glEnableVertexAttribArray(slot);
            glVertexAttribPointer(slot, size, GL_FLOAT, GL_FALSE, stride, Offset(at));
        } else {
            // An earlier revision may have enabled this slot, which would otherwise go on reading
            // at its old offset.
            glDisableVertexAttribArray(slot);
        }
    };
    if (has_normals)
        glBufferSubData(GL_ARRAY_BUFFER, at_normals, Bytes(mesh.normals), mesh.normals.data());
    if (has_uvs)
        glBufferSubData(GL_ARRAY_BUFFER, at_uvs, Bytes(mesh.uvs), mesh.uvs.data());
    if (has_colors)
        glBufferSubData(GL_ARRAY_BUFFER, at_colors, Bytes(mesh.colors), mesh.colors.data());
    attribute(kNormal, has_normals, 3, sizeof(Vector3), at_normals);
    attribute(kUv, has_uvs, 2, sizeof(Vector2), at_uvs);
    attribute(kColor, has_colors, 4, sizeof(Color), at_colors);
    gpu.normals = has_normals;
    gpu.uvs = has_uvs;
    gpu.colors = has_colors;

    // The vertex array remembers its index buffer, so this binding is made while the array is
    // still bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, Bytes(mesh.indices), mesh.indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    gpu.indexCount = static_cast<GLsizei>(mesh.indices.size());
    gpu.revision = mesh.revision();
}

void MeshCache::Release(GpuMesh& gpu) {
    if (gpu.vao)
        glDeleteVertexArrays(1, &gpu.vao);
    if (gpu.buffer)
        glDeleteBuffers(1, &gpu.buffer);
    if (gpu.indices)
        glDeleteBuffers(1, &gpu.indices);
    // With vao back at 0, the next Upload creates new objects.
    gpu = GpuMesh{};
}

}  // namespace engine::gl
