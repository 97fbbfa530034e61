#pragma once
// Draws every enabled camera's view of the scene each frame, from a frame hook of the runtime:
// the sun's shadow map (quality 3 and up), the sky, opaque renderers, instance cells and terrain
// chunks front to back, transparent ones back to front, particles and debug lines; then the
// overlays, and the screenshots that were asked for. Needs a current GL context.
#include <epoxy/gl.h>

#include <cstdint>
#include <unordered_map>

#include "engine/math/matrix4x4.h"
#include "engine/platform/gl_frame_target.h"
#include "engine/platform/gl_line_pass.h"
#include "engine/platform/gl_lit_programs.h"
#include "engine/platform/gl_mesh_cache.h"
#include "engine/platform/gl_particle_pass.h"
#include "engine/platform/gl_shader.h"
#include "engine/platform/gl_shadow_map.h"
#include "engine/platform/gl_sky_pass.h"
#include "engine/platform/gl_textures.h"
#include "engine/platform/scene_lighting.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"

namespace engine {

class Camera;
class InstancedMeshRenderer;
class Runtime;

class Renderer {
  public:
    Renderer() = default;
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Builds the programs and reports the graphics device; false (logged) if that fails.
    bool Initialize();
    // Draws at the end of every frame of `runtime`, at the size the Screen reports.
    void Attach(Runtime& runtime);
    void Detach();
    // One frame into the window's framebuffer of this size.
    void Render(int width, int height);
    // Samples per pixel the last frame's scene was drawn with (0: not multisampled).
    int frameSamples() const { return target_.samples(); }
    // Width and height the last frame's scene was drawn at (the quality level's render scale).
    int sceneWidth() const { return target_.width(); }
    int sceneHeight() const { return target_.height(); }

  private:
    struct InstanceBuffer {
        GLuint buffer = 0;
        uint64_t revision = ~uint64_t{0};
    };
    struct CameraFrame {
        Matrix4x4 view, projection, viewProjection;
        Matrix4x4 shadowMatrix;
        float shadowTexel = 0;
        bool shadows = false;
    };

    void SetBaseState() const;
    // Samples per pixel for this frame's scene target.
    int SampleCount() const;
    void DrawCamera(const Camera& camera, int width, int height, const gl::SceneLighting& lighting);
    bool DrawShadowMap(const Camera& camera, float far, const gl::SceneLighting& lighting,
                       CameraFrame& frame);
    void PrepareLit(const Camera& camera, const CameraFrame& frame,
                    const gl::SceneLighting& lighting);
    // The lit variant for a draw of `m` reached by `lightCount` lamps, in use and given this
    // camera's uniforms; null if it does not build.
    gl::Shader* UseLit(const Material& m, int lightCount);
    void DrawLit(const DrawItem& item, const DrawList& list);
    void DrawGeometry(const DrawItem& item);
    GLuint Instances(const InstancedMeshRenderer& renderer);
    void ServeCaptures(int width, int height);
    void ForgetUnused();

    Runtime* runtime_ = nullptr;
    int hook_ = 0;
    bool software_ = false;  // the device rasterises on the processor
    // The camera pass the lit variants draw for.
    struct LitPass {
        uint32_t serial = 0;
        const CameraFrame* frame = nullptr;
        const gl::SceneLighting* lighting = nullptr;
        Vector3 eye;
        gl::LitProgram* program = nullptr;  // in use
    };

    gl::LitPrograms lit_;
    LitPass lit_pass_;
    gl::Shader depth_;
    gl::MeshCache meshes_;
    gl::TextureCache textures_;
    gl::FrameTarget target_;
    gl::ShadowMap shadow_map_;
    gl::SkyPass sky_;
    gl::ParticlePass particles_;
    gl::LinePass lines_;
    std::unordered_map<const InstancedMeshRenderer*, InstanceBuffer> instances_;
    DrawList list_, shadow_list_;
};

}  // namespace engine
