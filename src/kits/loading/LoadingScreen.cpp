/*
 * Runs a timed loading screen and then switches scenes. An accepted load marks the loader busy and
 * starts a routine that redraws the bar once per frame until the minimum time has passed, when it
 * asks the engine for the new scene.
 */
#include "kits/loading/LoadingScreen.h"

#include <algorithm>
#include <charconv>

#include "engine/runtime/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace kits::loading {

void LoadingScreen::start() {
    instance = this;
    if (engine::SceneObject* s = screen.get()) s->set_active(false);
}

bool LoadingScreen::load(std::string_view name) {
    if (busy_ || std::find(scenes.begin(), scenes.end(), name) == scenes.end()) return false;
    // Set before the routine starts, so a second request during the load is turned away.
    busy_ = true;
    start_routine("loading", loading(std::string(name)));
    return true;
}

// The screen is drawn from the first frame on; the new scene replaces this one (and the screen)
// at the start of the frame after the bar is full.
engine::Routine LoadingScreen::loading(std::string name) {
    if (engine::SceneObject* s = screen.get()) s->set_active(true);
    const double begun = time().now;
    for (;;) {
        // With 0.6 s set, 0.3 s elapsed gives 0.5; a minimum of zero or less counts as done in the
        // first pass, without waiting a frame.
        const float done = minimumSeconds > 0.0f ? static_cast<float>((time().now - begun) / minimumSeconds) : 1.0f;
        show_progress(std::min(done, 1.0f));
        if (done >= 1.0f) break;
        co_await engine::wait_frame();
    }
    engine().load_scene(name);
}

void LoadingScreen::show_progress(float fraction) {
    progress_ = fraction;
    if (engine::Image* bar = progressBar.get()) bar->size.x = barWidth * fraction;
    if (engine::Text* t = percentText.get()) {
        char buf[8];
        // The cast drops decimals, and a fraction of at most 1 needs no more than three digits, so
        // the percent sign still fits: 0.5 becomes "50%".
        char* end = std::to_chars(buf, buf + 4, static_cast<int>(fraction * 100.0f)).ptr;
        *end++ = '%';
        t->text.assign(buf, end);
    }
}

void LoadingScreen::describe(engine::TypeBuilder<LoadingScreen>& t) {
    t.field("scenes", &LoadingScreen::scenes);
    t.field("screen", &LoadingScreen::screen);
    t.field("progressBar", &LoadingScreen::progressBar);
    t.field("percentText", &LoadingScreen::percentText);
    t.field("barWidth", &LoadingScreen::barWidth);
    t.field("minimumSeconds", &LoadingScreen::minimumSeconds);
    t.hidden("progress", &LoadingScreen::progress_);
    t.hidden("busy", &LoadingScreen::busy_);
    t.op("LoadScene", &LoadingScreen::LoadScene);
}

} // namespace kits::loading
