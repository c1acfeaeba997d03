#include "engine/ui/imgui/ImGuiLayer.h"

#include <algorithm>


#include "engine/core/Background.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/imgui/CanvasPainter.h"

namespace engine {
namespace {

constexpr ImGuiWindowFlags kCanvasWindow = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoInputs |
                                           ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoSavedSettings |
                                           ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav;

glm::ivec2 window_size(SDL_Window* window) {
    glm::ivec2 size{0, 0};
    SDL_GetWindowSize(window, &size.x, &size.y);
    return size;
}

// Touch finger ids are 64-bit; keep them non-negative so they never meet the mouse's id.
int finger_pointer(SDL_FingerID id) { return static_cast<int>(static_cast<Uint64>(id) & 0x7fffffff); }

} // namespace

ImGuiLayer::ImGuiLayer() {
    // Strokes smoothed by their own geometry, not by lines baked into the atlas: shapes are drawn
    // without the atlas (ShapePen), so it holds no lines either.
    atlas_.Flags |= ImFontAtlasFlags_NoBakedLines;
    atlas_.Flags |= ImFontAtlasFlags_NoPowerOfTwoHeight; // the glyphs fill half of a power-of-two height
    fonts_.load(atlas_);
    atlas_baked_ = in_background([this] { atlas_.Build(); });
}

bool ImGuiLayer::init(SDL_Window* window, void* /*gl_context: current on this thread*/) {
    IMGUI_CHECKVERSION();
    atlas_baked_.wait();
    ImGui::CreateContext(&atlas_);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr; // nothing of ImGui's is saved
    io.LogFilename = nullptr;
    io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;
    io.BackendRendererName = "boomyard";
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset; // draws with a base vertex: no 64k limit
    ImGui::GetStyle().AntiAliasedLinesUseTex = false; // no baked lines in the atlas (see the constructor)
    std::string error;
    if (!renderer_.emplace().init(*io.Fonts, error)) {
        renderer_.reset();
        Log::write("UI: the OpenGL 3.3 renderer for the canvas could not start; the UI is not drawn: " + error);
        ImGui::DestroyContext();
        return false;
    }
    window_ = window;
    last_counter_ = SDL_GetPerformanceCounter();
    ready_ = true;
    return true;
}

void ImGuiLayer::shutdown() {
    if (!ready_) return;
    if (text_input_on_) SDL_StopTextInput();
    renderer_.reset(); // while the GL context is still current
    ImGui::DestroyContext();
    ready_ = false;
    text_input_on_ = false;
    canvas_.reset();
}

bool ImGuiLayer::process_event(const SDL_Event& event) {
    UiCanvas* canvas = canvas_.get();
    if (!ready_ || !canvas) return false;
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        canvas->cancel_pointers(); // no up will come for what is held now
        return false;
    }
    return pointer_event(*canvas, event) || key_event(*canvas, event);
}

bool ImGuiLayer::pointer_event(UiCanvas& canvas, const SDL_Event& e) {
    glm::ivec2 size = window_size(window_);
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        // SDL repeats touches as mouse events; the finger events already carry them.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
        vec2 at{static_cast<float>(e.button.x), static_cast<float>(e.button.y)};
        if (e.type == SDL_MOUSEBUTTONUP) { canvas.pointer_up(UiCanvas::kMousePointer, at, size); return false; }
        canvas.pointer_down(UiCanvas::kMousePointer, at, size);
        return canvas.over_ui(window_to_canvas(at, size));
    }
    case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID)
            canvas.pointer_move(UiCanvas::kMousePointer, {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}, size);
        return false;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
        vec2 at{e.tfinger.x * static_cast<float>(size.x), e.tfinger.y * static_cast<float>(size.y)};
        int id = finger_pointer(e.tfinger.fingerId);
        if (e.type == SDL_FINGERUP) { canvas.pointer_up(id, at, size); return false; }
        if (e.type == SDL_FINGERMOTION) { canvas.pointer_move(id, at, size); return false; }
        canvas.pointer_down(id, at, size);
        return canvas.over_ui(window_to_canvas(at, size));
    }
    default: return false;
    }
}

// While a field has the keyboard, typed text and key presses are the UI's; key releases always
// pass on, so a key held before the field took the keyboard does not stick.
bool ImGuiLayer::key_event(UiCanvas& canvas, const SDL_Event& e) {
    if (!canvas.focused_field()) return false;
    if (e.type == SDL_TEXTINPUT) { canvas.type_text(e.text.text); return true; }
    if (e.type != SDL_KEYDOWN) return false;
    SDL_Keycode key = e.key.keysym.sym;
    if (key == SDLK_BACKSPACE) canvas.erase_back();
    else if (key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE) canvas.submit_text();
    return true;
}

// The platform's text input (and an on-screen keyboard, where there is one) is on exactly while
// a field has the keyboard.
void ImGuiLayer::follow_text_input(const UiCanvas* canvas) {
    bool want = canvas && canvas->focused_field();
    if (want == text_input_on_) return;
    if (want) SDL_StartTextInput();
    else SDL_StopTextInput();
    text_input_on_ = want;
}

void ImGuiLayer::draw(Scene* scene, int window_w, int window_h, std::string_view overlay) {
    if (!ready_) return;
    UiCanvas* canvas = scene ? scene->service<UiCanvas>() : nullptr;
    canvas_.reset(canvas);
    follow_text_input(canvas);
    if (!scene || window_w <= 0 || window_h <= 0) return;
    begin_frame(window_w, window_h);
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
    ImGui::Begin("##canvas", nullptr, kCanvasWindow);
    paint_canvas(*ImGui::GetWindowDrawList(), *scene, CanvasView::fit({window_w, window_h}), fonts_, ImGui::GetTime());
    if (!overlay.empty()) draw_overlay(overlay);
    ImGui::End();
    end_frame();
}

void ImGuiLayer::draw_overlay(std::string_view text) {
    const ImVec2 kAt{8, 8}, kPad{6, 4}; // top-left corner and inner margin, window pixels
    ImDrawList& list = *ImGui::GetWindowDrawList();
    const char* begin = text.data();
    const char* end = begin + text.size();
    ImVec2 size = ImGui::CalcTextSize(begin, end);
    list.AddRectFilled(kAt, {kAt.x + size.x + 2 * kPad.x, kAt.y + size.y + 2 * kPad.y}, IM_COL32(0, 0, 0, 170), 4.0f);
    list.AddText({kAt.x + kPad.x, kAt.y + kPad.y}, IM_COL32(235, 240, 230, 255), begin, end);
}

void ImGuiLayer::begin_frame(int window_w, int window_h) {
    ImGuiIO& io = ImGui::GetIO();
    int drawable_w = window_w, drawable_h = window_h;
    SDL_GL_GetDrawableSize(window_, &drawable_w, &drawable_h);
    io.DisplaySize = {static_cast<float>(window_w), static_cast<float>(window_h)};
    io.DisplayFramebufferScale = {static_cast<float>(drawable_w) / window_w, static_cast<float>(drawable_h) / window_h};
    Uint64 now = SDL_GetPerformanceCounter();
    float seconds = static_cast<float>(now - last_counter_) / static_cast<float>(SDL_GetPerformanceFrequency());
    io.DeltaTime = std::max(1e-4f, seconds); // ImGui refuses a zero step
    last_counter_ = now;
    ImGui::NewFrame();
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
}

void ImGuiLayer::end_frame() {
    ImGui::PopStyleVar(2);
    ImGui::Render();
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    renderer_->draw(*ImGui::GetDrawData(), w, h);
}

} // namespace engine
