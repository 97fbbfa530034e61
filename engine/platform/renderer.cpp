/*
 * Draws each frame into an offscreen target at the scene's scaled size, presents that to the
 * window, then runs the overlays, serves screenshots and frees GPU data whose owners are gone.
 * Render is the entry point, normally reached through the hook that Attach installs, and it relies
 * on programs and textures set up by Initialize. Every camera pass fills the shadow map before it
 * touches the scene target, since both bind their own framebuffer. The lit draws share lit_pass_,
 * which PrepareLit opens and the end of DrawCamera closes.
 */
#include "engine/platform/renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/platform/png_file.h"
#include "engine/platform/render_hooks.h"
#include "engine/platform/shader_sources.h"
#include "engine/render/camera.h"
#include "engine/render/debug_draw.h"
#include "engine/render/instanced_mesh_renderer.h"
#include "engine/render/quality_settings.h"
#include "engine/render/render_stats.h"
#include "engine/render/screen.h"
#include "engine/render/screen_capture.h"
#include "engine/render/shadow_fit.h"
#include "engine/render/system_info.h"

namespace engine {
namespace {

// Shadows cover the nearest part of the view, where they are worth their texels.
constexpr float kShadowDistance = 160;
constexpr GLint kShadowUnit = 1;

int GraphicsMemoryMegabytes() {
    // Only some drivers say how much memory the card has; the answer is in kilobytes.
    constexpr GLenum kNvidiaTotal = 0x9048, kAmdFree = 0x87FC;
    // The ATI query writes four integers, so one variable would be overrun; only the first is
    // used. With neither extension the zeros stay and the answer is 0.
    GLint kilobytes[4] = {};
    if (epoxy_has_gl_extension("GL_NVX_gpu_memory_info"))
        glGetIntegerv(kNvidiaTotal, kilobytes);
    else if (epoxy_has_gl_extension("GL_ATI_meminfo"))
        glGetIntegerv(kAmdFree, kilobytes);
    return kilobytes[0] / 1024;
}

}  // namespace

// Needs the GL context still current. Detaching comes first because the hook holds a pointer to
// this renderer.
Renderer::~Renderer() {
    Detach();
    for (auto& [owner, instances] : instances_)
        glDeleteBuffers(1, &instances.buffer);
}

bool Renderer::Initialize() {
    const char* device = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    SystemInfo::ReportGraphicsDevice(device ? device : "", GraphicsMemoryMegabytes());
    software_ = SystemInfo::graphicsDeviceIsSoftware();
    if (software_)
        log::Info("Software renderer: drawing without multisampling");
    log::Info(std::string("Graphics: ") + (device ? device : "?") + ", OpenGL " +
              (version ? version : "?"));
    // Every part of the lit program at once: if that builds, so do its variants.
    constexpr unsigned kEveryLitPart = gl::LitFeature::kAll & ~gl::LitFeature::kUnlit;
    // The chain stops at the first part that fails to build, so nothing after it is initialised
    // and the renderer must not be used. The last fog mode is asked for here; other variants come
    // from lit_.Get when a material first needs them.
    bool ok = lit_.Get(kEveryLitPart, gl::LitPrograms::kFogModes - 1) != nullptr &&
              depth_.Build("depth", shaders::kDepthVertex, shaders::kDepthFragment) &&
              sky_.Initialize() && particles_.Initialize() && lines_.Initialize();
    if (!ok)
        return false;
    textures_.Initialize();
    // A small lit map so the shadow sampler always has a depth texture, shadows on or off.
    shadow_map_.Prepare(16);
    shadow_map_.Begin();
    // Leaves the window's framebuffer bound rather than an offscreen one.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return true;
}

// Detaching first keeps a second Attach from leaving two hooks that would draw the frame twice.
// The runtime is held by address only, not owned.
void Renderer::Attach(Runtime& runtime) {
    Detach();
    runtime_ = &runtime;
    hook_ = runtime.AddFrameHook([this] { Render(Screen::width(), Screen::height()); });
}

void Renderer::Detach() {
    // Compares addresses before using the pointer: if the runtime is no longer the current one, it
    // may be destroyed, and its hook is left alone.
    if (runtime_ && Runtime::HasCurrent() && &Runtime::Current() == runtime_)
        runtime_->RemoveFrameHook(hook_);
    runtime_ = nullptr;
}

// Called at the start of a frame, because overlays may have left any state behind, and again in
// each camera pass after the shadow map has changed culling and offset.
void Renderer::SetBaseState() const {
    glEnable(GL_DEPTH_TEST);
    // Less-or-equal rather than less, so that the sky, drawn at exactly the far depth of 1, passes
    // against a depth buffer cleared to 1.
    glDepthFunc(GL_LEQUAL);
    // Depth writes must be on before any depth clear, as glClear obeys the mask too.
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // A triangle faces the side of Cross(b - a, c - a); seen from there it runs clockwise.
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    gl::MeshCache::ResetInstanceAttributes();
}

void Renderer::Render(int width, int height) {
    if (width <= 0 || height <= 0)
        return;
    // A software rasteriser bins the next frame while its threads still draw the last one,
    // holding two frames of triangles (20 MB in free play). Waiting for the last frame first
    // costs offscreen runs about 2% of their speed.
    if (software_)
        glFinish();
    RenderStats& stats = RenderStats::last();
    // Reset once per frame; the camera and shadow passes below add to these counters.
    stats = RenderStats{};
    stats.drawnFrame = Time::frameCount();
    // The scene at the level's share of the screen; the overlays below at full size.
    const float scale = std::clamp(QualitySettings::current().renderScale, 0.25f, 1.0f);
    // Rounds to the nearest pixel and never returns 0: 1080 at 0.75 gives 810, and 1 at 0.25 gives
    // 1 instead of an empty target.
    auto scaled = [scale](int size) {
        return std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * scale)));
    };
    const int scene_width = scaled(width), scene_height = scaled(height);
    // If the multisampled target cannot be prepared, the frame falls back to a plain one.
    if (!target_.Prepare(scene_width, scene_height, SampleCount()))
        target_.Prepare(scene_width, scene_height, 0);
    SetBaseState();
    target_.Bind();
    // A scissor rectangle left on would limit the clear to part of the target.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, scene_width, scene_height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    gl::SceneLighting lighting = gl::SceneLighting::Gather();
    for (const Camera* camera : Camera::allCameras())
        DrawCamera(*camera, scene_width, scene_height, lighting);

    target_.Present(width, height);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, width, height);
    RenderHooks::DrawOverlays(width, height);
    ServeCaptures(width, height);
    Debug::EndFrame();
    ForgetUnused();
}

int Renderer::SampleCount() const {
    // A software rasteriser pays for every sample in full (2.5-3.5x the frame on llvmpipe), and
    // a frame without a camera (the loading screen) has nothing to smooth.
    if (software_ || Camera::allCameras().empty())
        return 0;
    return QualitySettings::antiAliasing();
}

// Draws one camera into its share of the scene target: shadow map, clear, opaque items, sky,
// transparent items, particles, lines. The order matters, since the later steps test against the
// depth of the opaque scene.
void Renderer::DrawCamera(const Camera& camera, int width, int height,
                          const gl::SceneLighting& lighting) {
    const Rect& r = camera.rect;
    // Edges are rounded, not widths, so cameras side by side neither gap nor overlap. On a target
    // 101 wide, an edge at 0.5 becomes pixel 51 for both the left camera's end and the right one's
    // start.
    auto px = [](float v, int size) {
        return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * static_cast<float>(size)));
    };
    int x0 = px(r.x, width), y0 = px(r.y, height);
    int x1 = px(r.x + r.width, width), y1 = px(r.y + r.height, height);
    if (x1 <= x0 || y1 <= y0)
        return;

    CameraFrame frame;
    // The quality level can shorten the view but not lengthen it: a far plane of 1000 with a draw
    // distance of 400 gives 400.
    float far = std::min(camera.farClipPlane, QualitySettings::current().drawDistance);
    float aspect = static_cast<float>(x1 - x0) / static_cast<float>(y1 - y0);
    frame.view = camera.worldToCameraMatrix();
    frame.projection =
        Matrix4x4::Perspective(camera.fieldOfView, aspect, camera.nearClipPlane, far);
    frame.viewProjection = frame.projection * frame.view;
    // Must come before the target is bound, because the shadow pass leaves its own framebuffer and
    // viewport in place.
    frame.shadows = DrawShadowMap(camera, far, lighting, frame);

    target_.Bind();
    glViewport(x0, y0, x1 - x0, y1 - y0);
    // glClear ignores the viewport; the scissor is what keeps this camera's clear from wiping its
    // neighbours.
    glScissor(x0, y0, x1 - x0, y1 - y0);
    glEnable(GL_SCISSOR_TEST);
    SetBaseState();
    switch (camera.clearFlags) {
        case Camera::ClearFlags::SolidColor: {
            const Color& c = camera.backgroundColor;
            glClearColor(c.r, c.g, c.b, c.a);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        }
        case Camera::ClearFlags::Skybox:
        // Skybox clears no colour because the sky fills the uncovered pixels later. Depth keeps
        // the colours of earlier cameras but lets this one draw over them, whereas Nothing leaves
        // their depth in force as well.
        case Camera::ClearFlags::Depth:
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case Camera::ClearFlags::Nothing:
            break;
    }

    Vector3 eye = camera.transform().position();
    CollectDrawItems(Frustum::FromMatrix(frame.viewProjection), eye, DrawPurpose::Camera, list_);
    RenderStats& stats = RenderStats::last();
    stats.visibleRenderers += static_cast<int>(list_.size());
    stats.culledRenderers += list_.culled;

    PrepareLit(camera, frame, lighting);
    for (const DrawItem& item : list_.opaque)
        DrawLit(item, list_);
    // The sky on the far plane after the opaque scene: only the pixels nothing covers pay for
    // its shading (a software rasteriser shades every pixel it is asked to).
    if (camera.clearFlags == Camera::ClearFlags::Skybox) {
        Matrix4x4 turn = frame.view;
        // Without the translation the sky turns with the camera but never gets nearer as it moves.
        turn(0, 3) = turn(1, 3) = turn(2, 3) = 0;
        sky_.Draw(frame.projection * turn, lighting);
        // The sky pass uses its own program, so the next lit draw has to select its program again.
        lit_pass_.program = nullptr;
    }
    if (!list_.transparent.empty()) {
        glEnable(GL_BLEND);
        // Transparent surfaces are still hidden by opaque ones but write no depth, so they do not
        // cut each other out.
        glDepthMask(GL_FALSE);
        for (const DrawItem& item : list_.transparent) {
            glBlendFunc(GL_SRC_ALPHA, item.material->blend == BlendMode::Additive
                                          ? GL_ONE
                                          : GL_ONE_MINUS_SRC_ALPHA);
            DrawLit(item, list_);
        }
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }

    const Transform& t = camera.transform();
    particles_.Draw({frame.viewProjection, eye, t.right(), t.up(), t.forward()}, lighting,
                    textures_, stats);
    lines_.Draw(frame.viewProjection, stats);
    glDisable(GL_SCISSOR_TEST);
    // Both pointers refer to objects that end with this frame's calls. UseLit reads them, so
    // DrawLit is valid only between PrepareLit and here.
    lit_pass_.frame = nullptr;
    lit_pass_.lighting = nullptr;
}

// Fills the shadow map for this camera's view and stores the matrix and texel size in the frame.
// On false those fields stay unset, and the lit variants are chosen without shadows.
bool Renderer::DrawShadowMap(const Camera& camera, float far, const gl::SceneLighting& lighting,
                             CameraFrame& frame) {
    const QualityLevel& quality = QualitySettings::current();
    // A black sun adds no light, so its shadows could not be seen.
    if (!quality.shadows || !lighting.sunShadows || lighting.sunColor == Vector3::zero)
        return false;
    if (!shadow_map_.Prepare(quality.shadowResolution))
        return false;
    // The casters' limit follows from this: with a far plane of 100 casters count up to 120 from
    // the viewer, with 500 up to 180.
    const float reach = std::min(far, kShadowDistance);
    SunShadowView sun =
        FitSunShadow(camera, reach, lighting.sunDirection, shadow_map_.resolution());
    // The sun's box reaches far up and down its rays; casters far from the viewer throw
    // shadows beyond the shadowed part of the view. Tall ones (20 m) reach back in.
    constexpr float kTallestCaster = 20;
    CollectDrawItems(Frustum::FromMatrix(sun.viewProjection), camera.transform().position(),
                     DrawPurpose::Shadows, shadow_list_, reach + kTallestCaster);
    shadow_map_.Begin();
    glDisable(GL_SCISSOR_TEST);
    // Thin pieces such as platforms and strips cast from either side.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes stored depth away from the sun, more on slopes, so that lit surfaces do not shadow
    // themselves.
    glPolygonOffset(1.5f, 3);
    depth_.Use();
    depth_.Set("u_viewProjection", sun.viewProjection);
    // Only opaque items are drawn, so transparent ones cast no shadow.
    for (const DrawItem& item : shadow_list_.opaque) {
        depth_.Set("u_model", item.model);
        DrawGeometry(item);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glEnable(GL_CULL_FACE);
    frame.shadowMatrix = sun.viewProjection;  // the shader maps clip space to texels
    frame.shadowTexel = sun.texelSize;
    return true;
}

void Renderer::PrepareLit(const Camera& camera, const CameraFrame& frame,
                          const gl::SceneLighting& l) {
    // A new serial makes the uniforms of every lit program out of date at once, without visiting
    // them.
    ++lit_pass_.serial;
    lit_pass_.frame = &frame;
    lit_pass_.lighting = &l;
    lit_pass_.eye = camera.transform().position();
    // The shadow pass may have selected the depth program since the last lit draw.
    lit_pass_.program = nullptr;
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, shadow_map_.texture());
    // Back to unit 0, because DrawLit binds material textures to whichever unit is active.
    glActiveTexture(GL_TEXTURE0);
}

// Picks the smallest variant that covers the material. Unlit materials skip shadows, lamps and
// gloss, so a textured unlit one needs only kTexture and kUnlit, however many lamps reach it.
gl::Shader* Renderer::UseLit(const Material& m, int lightCount) {
    namespace F = gl::LitFeature;
    unsigned features =
        (m.texture.empty() ? 0 : F::kTexture) | (m.useVertexColor ? F::kVertexColor : 0);
    if (m.unlit)
        features |= F::kUnlit;
    else
        features |= (lit_pass_.frame->shadows ? F::kShadows : 0) |
                    (lightCount > 0 ? F::kLamps : 0) | (m.smoothness > 0 ? F::kGlossy : 0);
    const gl::SceneLighting& l = *lit_pass_.lighting;
    gl::LitProgram* program = lit_.Get(features, l.fogMode);
    if (!program)
        return nullptr;
    gl::Shader& shader = program->shader;
    // Being in use and having this camera's uniforms are tracked apart. Uniform values stay with
    // their program, so going from variant A to B and back to A selects A again but does not set
    // them twice.
    if (program != lit_pass_.program) {
        shader.Use();
        lit_pass_.program = program;
    }
    if (program->pass == lit_pass_.serial)
        return &shader;
    // The camera's and the scene's uniforms, once per program and camera.
    program->pass = lit_pass_.serial;
    const CameraFrame& frame = *lit_pass_.frame;
    l.ApplyCommon(shader);
    shader.Set("u_viewProjection", frame.viewProjection);
    shader.Set("u_cameraPosition", lit_pass_.eye);
    shader.Set("u_sunDirection", l.sunDirection);
    shader.Set("u_sunColor", l.sunColor);
    shader.Set("u_ambientSky", l.ambientSky);
    shader.Set("u_ambientGround", l.ambientGround);
    shader.Set("u_texture", 0);
    shader.Set("u_shadowMap", kShadowUnit);
    if (frame.shadows) {
        shader.Set("u_shadowMatrix", frame.shadowMatrix);
        // Two different units: this is one texel as a share of the map, 1/2048 for a 2048 map,
        // while the offset below is a distance in the world, one and a half texels along the
        // normal.
        shader.Set("u_shadowTexel",
                   1.0f / static_cast<float>(std::max(shadow_map_.resolution(), 1)));
        shader.Set("u_shadowNormalOffset", frame.shadowTexel * 1.5f);
    }
    return &shader;
}

void Renderer::DrawLit(const DrawItem& item, const DrawList& list) {
    const Material& m = *item.material;
    gl::Shader* lit = UseLit(m, item.lightCount);
    if (!lit)
        return;
    lit->Set("u_model", item.model);
    // Only the colour is converted to linear; alpha is a blend weight and passes through as
    // authored.
    Vector3 albedo = gl::Linear(m.color);
    lit->Set("u_color", Color{albedo.x, albedo.y, albedo.z, m.color.a});
    lit->Set("u_emission", gl::Linear(m.emission));
    lit->Set("u_smoothness", m.smoothness);
    // Each tenth of smoothness doubles the exponent: 0 gives 2, 0.5 gives 64 and 1 gives 2048.
    lit->Set("u_shininess", std::exp2(10 * m.smoothness + 1));
    lit->Set("u_uvScale", m.textureScale);
    // Flat arrays in the layout glUniform expects. The light count must not exceed
    // kMaxLightsPerDraw, nor the 8 entries of the shader's arrays.
    std::array<float, 4 * kMaxLightsPerDraw> positions{}, spots{};
    std::array<float, 3 * kMaxLightsPerDraw> colors{};
    for (int k = 0; k < item.lightCount; ++k) {
        const LightData& light =
            list.lights[static_cast<size_t>(item.lights[static_cast<size_t>(k)])];
        auto i = static_cast<size_t>(k);
        Vector3 c = gl::Linear(light.color);
        positions[4 * i] = light.position.x;
        positions[4 * i + 1] = light.position.y;
        positions[4 * i + 2] = light.position.z;
        // The shader divides by the range, so it is kept above zero.
        positions[4 * i + 3] = std::max(light.range, 0.01f);
        colors[3 * i] = c.x;
        colors[3 * i + 1] = c.y;
        colors[3 * i + 2] = c.z;
        spots[4 * i] = light.direction.x;
        spots[4 * i + 1] = light.direction.y;
        spots[4 * i + 2] = light.direction.z;
        // A spot of 60 degrees stores cos 30, about 0.866. No cosine is below -1, so -2 can mark a
        // point light.
        spots[4 * i + 3] = light.type == LightType::Spot
                               ? std::cos(light.spotAngle * 0.5f * Mathf::Deg2Rad)
                               : -2.0f;
    }
    if (item.lightCount > 0) {
        lit->Set("u_lightCount", item.lightCount);
        glUniform4fv(lit->Location("u_lightPosition"), item.lightCount, positions.data());
        glUniform3fv(lit->Location("u_lightColor"), item.lightCount, colors.data());
        glUniform4fv(lit->Location("u_lightSpot"), item.lightCount, spots.data());
    }
    glBindTexture(GL_TEXTURE_2D, textures_.Get(m.texture));
    DrawGeometry(item);
}

// Shared by the depth and lit passes, so the caller must have its program in use and its model
// matrix set. The statistics therefore include shadow draws.
void Renderer::DrawGeometry(const DrawItem& item) {
    const gl::GpuMesh& gpu = meshes_.Get(*item.mesh);
    if (gpu.indexCount == 0)
        return;
    gl::MeshCache::Bind(gpu);
    RenderStats& stats = RenderStats::last();
    ++stats.drawCalls;
    if (!item.instances) {
        glDrawElements(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr);
        stats.triangles += gpu.indexCount / 3;
        return;
    }
    // glVertexAttribPointer records the array buffer bound at the time of the call, so this must
    // precede the loop.
    glBindBuffer(GL_ARRAY_BUFFER, Instances(*item.instances));
    constexpr GLsizei kStride = sizeof(Matrix4x4);
    for (GLuint column = 0; column < 4; ++column) {
        GLuint slot = gl::kInstance + column;
        // A matrix attribute takes four slots, one per column. For first instance 10 and column 2
        // the offset is 10 * 64 + 2 * 16 = 672 bytes.
        size_t offset = item.firstInstance * sizeof(Matrix4x4) + column * 4 * sizeof(float);
        glEnableVertexAttribArray(slot);
        glVertexAttribPointer(slot, 4, GL_FLOAT, GL_FALSE, kStride,
                              reinterpret_cast<const void*>(offset));
        // Divisor 1 moves on to the next matrix per copy rather than per vertex.
        glVertexAttribDivisor(slot, 1);
    }
    auto copies = static_cast<GLsizei>(item.instanceCount);
    glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr, copies);
    stats.triangles += gpu.indexCount / 3 * copies;
    // Switched off again, or a later plain draw could read matrices from this buffer in place of
    // the constant instance attribute.
    for (GLuint column = 0; column < 4; ++column) {
        glVertexAttribDivisor(gl::kInstance + column, 0);
        glDisableVertexAttribArray(gl::kInstance + column);
    }
}

GLuint Renderer::Instances(const InstancedMeshRenderer& renderer) {
    InstanceBuffer& entry = instances_[&renderer];
    if (!entry.buffer)
        glGenBuffers(1, &entry.buffer);
    // A new entry starts with the highest possible revision, so its first use uploads. After that
    // matrices are sent again only when the revision changes; the matrices themselves are not
    // compared.
    if (entry.revision != renderer.revision()) {
        const auto& matrices = renderer.matrices;
        glBindBuffer(GL_ARRAY_BUFFER, entry.buffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(matrices.size() * sizeof(Matrix4x4)),
                     matrices.data(), GL_STATIC_DRAW);
        entry.revision = renderer.revision();
    }
    return entry.buffer;
}

void Renderer::ServeCaptures(int width, int height) {
    if (!ScreenCapture::HasRequests())
        return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // One readback serves every path requested this frame. A failed write is logged and its
    // request is not kept for another try.
    auto pixels = gl::ReadPixels(width, height);
    for (const auto& path : ScreenCapture::TakeRequests())
        gl::WritePng(path, width, height, pixels);
}

// Runs once per frame after all drawing. The keys are compared as addresses and never followed,
// since a renderer that is not in the list may already be destroyed.
void Renderer::ForgetUnused() {
    meshes_.Collect();
    const auto& alive = InstancedMeshRenderer::allRenderers();
    for (auto it = instances_.begin(); it != instances_.end();) {
        if (std::find(alive.begin(), alive.end(), it->first) == alive.end()) {
            glDeleteBuffers(1, &it->second.buffer);
            it = instances_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
