#pragma once
// Small components and helpers for the scene-file tests.
#include <memory>
#include <string>

#include "common/Harness.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Binding.h"
#include "engine/scene/Registry.h"
#include "engine/runtime/SceneLoader.h"

namespace scene_test {

using namespace engine;

struct Lamp : Component {
    bool on = false;
    Color colour;
    static void describe(TypeBuilder<Lamp>& t) { t.field("on", &Lamp::on).field("colour", &Lamp::colour); }
};

struct Spinner : Component {
    float speed = 1.0f;
    KeyCode key = KeyCode::None;
    std::vector<vec3> points;
    Weak<SceneObject> target;
    Weak<SceneObject> self;
    Weak<Lamp> lamp;
    int counter = 0;
    void reset() { counter = 0; }
    void add(int n) { counter += n; }
    static void describe(TypeBuilder<Spinner>& t) {
        t.field("speed", &Spinner::speed).field("key", &Spinner::key).field("points", &Spinner::points);
        t.field("target", &Spinner::target).field("self", &Spinner::self).field("lamp", &Spinner::lamp);
        t.hidden("counter", &Spinner::counter);
        t.op("reset", &Spinner::reset).op("add", &Spinner::add);
    }
};

/// Must be given a hook; notes at on_create what its lamp looked like.
struct Needs : Component {
    Weak<SceneObject> hook;
    Weak<Lamp> lamp;
    bool lamp_on_at_create = false;
    inline static int creates = 0;
    void on_create() override {
        ++creates;
        lamp_on_at_create = lamp && lamp->on;
    }
    static void describe(TypeBuilder<Needs>& t) { t.required("hook", &Needs::hook).field("lamp", &Needs::lamp); }
};

struct Button : Component {
    Binding onPress;
    static void describe(TypeBuilder<Button>& t) { t.field("onPress", &Button::onPress); }
};

inline void register_test_types(Registry& r) {
    r.add<Lamp>("Lamp");
    r.add<Spinner>("Spinner");
    r.add<Needs>("Needs");
    r.add<Button>("Button");
}

/// The fixture content folder (tests/data/content).
inline ContentDir fixtures() { return ContentDir(std::string(BOOMYARD_SOURCE_DIR) + "/tests/data/content"); }

/// A harness with the test types registered and scenes from the fixture folder.
struct SceneHarness : testing_support::Harness {
    SceneHarness() {
        register_test_types(engine().registry());
        engine().set_scene_factory(content_scene_factory(fixtures()));
    }
    /// Loads inline JSON as the current scene; returns the error ("" on success).
    std::string load(const std::string& text, const ContentDir& content = fixtures()) {
        std::string error;
        auto s = load_scene_text(engine(), content, text, error);
        if (s) engine().set_scene(std::move(s));
        return error;
    }
    SceneObject& at(const std::string& path) {
        SceneObject* o = scene().find_any(path);
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }
};

} // namespace scene_test
