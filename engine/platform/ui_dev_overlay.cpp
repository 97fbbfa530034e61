/*
 * Runs a Dear ImGui overlay on the game's window. Initialize sets up ImGui and its two backends;
 * until it has succeeded, HandleEvent only watches for F3 and Draw only measures. Draw first
 * records the frame's time and physics steps, shown or not, so the graph already has a history
 * when F3 opens it, and then builds and renders the two windows. The preferences window reads and
 * writes the store directly, with one selected key shared by the text field and the list.
 */
#include "engine/platform/ui_dev_overlay.h"

#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/prefs/preferences.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"

namespace engine::platform {
namespace {

#ifdef RAILMOOR_GLES
constexpr const char* kGlslVersion = "#version 300 es";
#else
constexpr const char* kGlslVersion = "#version 330 core";
#endif

bool IsMouseEvent(Uint32 type) {
    return type == SDL_MOUSEMOTION || type == SDL_MOUSEBUTTONDOWN || type == SDL_MOUSEBUTTONUP ||
           type == SDL_MOUSEWHEEL;
}

bool IsKeyEvent(Uint32 type) {
    return type == SDL_KEYDOWN || type == SDL_KEYUP || type == SDL_TEXTINPUT;
}

// The store reads a key of another type as missing, so a type is found by asking with two
// different fallbacks: only a stored value answers both the same.
std::string Describe(const std::string& key) {
    // Asked first, because a missing key would answer with both fallbacks and end up described as
    // a string.
    if (!prefs::HasKey(key))
        return "(not set)";
    // A stored int 7 answers 7 to both calls. A stored string answers 0 and 1, fails the float
    // test in the same way and is left as the last case.
    if (prefs::GetInt(key, 0) == prefs::GetInt(key, 1))
        return "int " + std::to_string(prefs::GetInt(key));
    if (prefs::GetFloat(key, 0) == prefs::GetFloat(key, 1))
        return "float " + FormatNumber(prefs::GetFloat(key));
    return "string \"" + prefs::GetString(key) + "\"";
}

}  // namespace

// Undoes Initialize in reverse order, the backends before the ImGui context they use. The OpenGL
// backend deletes its GL objects here, so the GL context must still be current.
DevOverlay::~DevOverlay() {
    if (!initialized_)
        return;
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

// A failing step undoes what was set up before it and leaves initialized_ false, so the destructor
// does not shut the same things down again.
bool DevOverlay::Initialize(SDL_Window* window, SDL_GLContext context) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;  // no settings file in the working folder
    ImGui::StyleColorsDark();
    if (!ImGui_ImplSDL2_InitForOpenGL(window, context)) {
        log::Error("Developer overlay unavailable: ImGui cannot use the window");
        ImGui::DestroyContext();
        return false;
    }
    if (!ImGui_ImplOpenGL3_Init(kGlslVersion)) {
        log::Error("Developer overlay unavailable: ImGui cannot use the OpenGL context");
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
        return false;
    }
    initialized_ = true;
    // Step counting starts from the present physics time. Starting from 0, a clock already at 3 s
    // with steps of 0.02 s would show 150 steps in the first frame.
    last_fixed_time_ = Time::State().fixed_time;
    return true;
}

bool DevOverlay::HandleEvent(const SDL_Event& event) {
    // The repeat test makes a held F3 toggle only once.
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F3 && !event.key.repeat) {
        visible_ = !visible_;
        return true;
    }
    if (!initialized_ || !visible_)
        return false;
    // ImGui is given every event while the overlay is shown, but only mouse and key events can be
    // kept, and only when ImGui wants that kind of input.
    ImGui_ImplSDL2_ProcessEvent(&event);
    const ImGuiIO& io = ImGui::GetIO();
    return (IsMouseEvent(event.type) && io.WantCaptureMouse) ||
           (IsKeyEvent(event.type) && io.WantCaptureKeyboard);
}

void DevOverlay::Measure() {
    frame_ms_[frame_index_] = Time::unscaledDeltaTime() * 1000;
    frame_index_ = (frame_index_ + 1) % frame_ms_.size();
    const TimeState& t = Time::State();
    float fixed_dt = t.fixed_delta_time > 0 ? t.fixed_delta_time : 1;
    // Rounded, because float error can turn two steps into 1.9999, which a plain cast would cut to
    // 1.
    steps_last_frame_ = static_cast<int>(std::lround((t.fixed_time - last_fixed_time_) / fixed_dt));
    steps_total_ += steps_last_frame_;
    last_fixed_time_ = t.fixed_time;
}

void DevOverlay::Draw() {
    Measure();
    if (!initialized_ || !visible_)
        return;
    // The backends go before ImGui::NewFrame, which uses the window size and input they supply.
    // The draw data is valid only after Render.
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    DrawStats();
    DrawPreferences();
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void DevOverlay::DrawStats() {
    ImGui::SetNextWindowPos({10, 10}, ImGuiCond_FirstUseEver);
    ImGui::Begin("Frame (F3)", nullptr, ImGuiWindowFlags_AlwaysAutoResize);
    float sum = 0, worst = 0;
    for (float ms : frame_ms_) {
        sum += ms;
        worst = std::max(worst, ms);
    }
    float average = sum / static_cast<float>(frame_ms_.size());
    ImGui::Text("frame %.2f ms (%.0f fps), worst %.2f ms", average,
                average > 0 ? 1000 / average : 0.0f, worst);
    // frame_index_ is the slot written next and so the oldest one, which makes the plot run from
    // oldest to newest. The scale reaches at least 33.4 ms, so quick frames stay low; a 50 ms
    // frame raises it to 50.
    ImGui::PlotLines("##frames", frame_ms_.data(), static_cast<int>(frame_ms_.size()),
                     static_cast<int>(frame_index_), nullptr, 0, std::max(worst, 33.4f), {240, 50});
    const TimeState& t = Time::State();
    ImGui::Text("physics steps: %d this frame, %lld in all (%.3f s each)", steps_last_frame_,
                steps_total_, t.fixed_delta_time);
    ImGui::Text("time scale %.2f, game time %.1f s, frame %lld", t.time_scale, t.time,
                static_cast<long long>(t.frame_count));
    ImGui::Text("canvases %zu, pointer over UI: %s", Canvas::RootCanvasesInDrawOrder().size(),
                EventSystem::IsPointerOverUI() ? "yes" : "no");
    ImGui::End();
}

void DevOverlay::DrawPreferences() {
    ImGui::SetNextWindowPos({10, 160}, ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize({460, 320}, ImGuiCond_FirstUseEver);
    ImGui::Begin("Preferences store");
    ImGui::InputTextWithHint("key", "any key", &lookup_);
    if (!lookup_.empty()) {
        ImGui::Text("%s", Describe(lookup_).c_str());
        ImGui::InputText("value", &edit_text_);
        // atoi and atof read the leading number: "12abc" stores 12, and text without a number
        // stores 0.
        if (ImGui::Button("Set int"))
            prefs::SetInt(lookup_, std::atoi(edit_text_.c_str()));
        ImGui::SameLine();
        if (ImGui::Button("Set float"))
            prefs::SetFloat(lookup_, static_cast<float>(std::atof(edit_text_.c_str())));
        ImGui::SameLine();
        if (ImGui::Button("Set string"))
            prefs::SetString(lookup_, edit_text_);
        ImGui::SameLine();
        if (ImGui::Button("Delete"))
            prefs::DeleteKey(lookup_);
    }
    ImGui::Separator();
    // EndTable may be called only when BeginTable returned true, while End must follow Begin in
    // either case. Values are read again each frame, so a change made with the buttons shows at
    // once.
    if (keys_ && ImGui::BeginTable("keys", 2, ImGuiTableFlags_RowBg | ImGuiTableFlags_ScrollY)) {
        for (const std::string& key : keys_()) {
            ImGui::TableNextRow();
            ImGui::TableNextColumn();
            if (ImGui::Selectable(key.c_str(), key == lookup_))
                lookup_ = key;
            ImGui::TableNextColumn();
            ImGui::TextUnformatted(Describe(key).c_str());
        }
        ImGui::EndTable();
    }
    ImGui::End();
}

}  // namespace engine::platform
