// Fuzz target: the player's controls file (the key bindings store). Any bytes decode or are
// refused; whatever decodes is laid over the crane yard's key fields as the game does when a
// scene comes in. A binding that is no key is left out with a log line; nothing may crash.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/audio/RegisterAudio.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsCodec.h"
#include "engine/runtime/GameConfig.h"
#include "engine/runtime/KeyRebinds.h"
#include "engine/runtime/SceneLoader.h"
#include "register_all.h"

namespace {

struct Yard {
    engine::Engine engine;
    std::unique_ptr<engine::Scene> scene;
};

/// The crane yard, loaded once: rebinding only rewrites key fields.
Yard& yard() {
    static Yard* y = [] {
        engine::Log::set_echo(false);
        auto* made = new Yard;
        const engine::ContentDir content(BOOMYARD_SOURCE_DIR "/content");
        engine::register_audio(made->engine, {.mute = true, .headless = true, .wav_path = ""});
        engine::register_config(made->engine, content);
        register_all(made->engine);
        std::string error;
        made->scene = engine::load_scene_by_name(made->engine, content, "crane_yard", error);
        if (!made->scene) std::fprintf(stderr, "%s\n", error.c_str()), std::abort();
        return made;
    }();
    return *y;
}

engine::Prefs store_of(const engine::PrefMap& entries) {
    engine::Prefs store = engine::Prefs::in_memory();
    for (const auto& [key, value] : entries)
        std::visit([&, &k = key](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::int32_t>) store.set_int(k, v);
            else if constexpr (std::is_same_v<V, float>) store.set_float(k, v);
            else store.set_string(k, v);
        }, value);
    return store;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Yard& y = yard();
    const engine::DecodedPrefs read = engine::decode_prefs({reinterpret_cast<const char*>(data), size});
    if (!read.error.empty()) return 0;
    engine::apply_key_rebinds(*y.scene, y.engine.registry(), store_of(read.entries));
    engine::Log::clear();
    return 0;
}
