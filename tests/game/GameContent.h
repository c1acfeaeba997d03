#pragma once
// A harness set up as the game runs headless: silent sound, every component registered, scenes
// loaded from the game's content folder. For tests that play the shipped scenes.
#include "common/Harness.h"
#include "engine/audio/RegisterAudio.h"
#include "engine/runtime/GameConfig.h"
#include "engine/runtime/SceneLoader.h"
#include "engine/scene/ContentDir.h"
#include "register_all.h"

namespace testing_support {

inline void open_game_content(Harness& h) {
    engine::register_audio(h.engine(), {.mute = true, .headless = true, .wav_path = ""});
    register_all(h.engine());
    engine::register_config(h.engine(), engine::ContentDir(engine::default_content_dir()));
    h.engine().set_scene_factory(engine::content_scene_factory(engine::ContentDir(engine::default_content_dir())));
}

} // namespace testing_support
