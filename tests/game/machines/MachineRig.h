#pragma once
// A machine part on a bare scene, loaded from scene-file text with every component registered:
// frames of 1/60 s, keys held by name, operations called as the buttons call them.
#include <gtest/gtest.h>

#include <string>

#include "common/Harness.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/Registry.h"

namespace machines_test {

struct MachineRig : testing_support::Harness {
    explicit MachineRig(const std::string& scene_text) {
        register_game();
        EXPECT_TRUE(load_text(scene_text)) << load_error();
    }
    engine::Node& node(const char* path) { return scene().find(path)->node(); }
    /// Calls a component's operation by its scene-file name, as a button binding does.
    void call(engine::Component& c, const char* op) {
        const engine::TypeInfo* type = engine().registry().type_of(c);
        ASSERT_NE(type, nullptr);
        const engine::OperationInfo* o = type->operation(op);
        ASSERT_NE(o, nullptr) << op;
        o->call(c, {});
    }
    void hold_keys(std::initializer_list<engine::KeyCode> keys) { for (auto k : keys) hold(k); }
};

} // namespace machines_test
