#pragma once
// A small yard for the camera tests: a key record, two vehicle pivots, a cabin pivot and a camera
// object, with helpers to move the pointer and read a component's fields as the runner dumps them.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "common/Harness.h"
#include "engine/core/Scene.h"
#include "engine/scene/Registry.h"
#include "game/cameras/Register.h"
#include "game/keys/KeyController.h"

namespace camera_tests {

using engine::KeyCode;
using engine::quat;
using engine::vec3;

inline constexpr KeyCode kCursorKey = KeyCode::LeftAlt;
inline constexpr KeyCode kDragButton = KeyCode::Mouse0; ///< held on the view, it drags the camera round

struct CameraRig {
    testing_support::Harness h;
    engine::Scene* scene = nullptr;
    game::KeyController* keys = nullptr;
    engine::SceneObject* truck = nullptr;
    engine::SceneObject* crane = nullptr;
    engine::SceneObject* cabin = nullptr;
    engine::SceneObject* camera = nullptr;

    CameraRig() {
        auto s = std::make_unique<engine::Scene>(h.engine(), "cameras");
        keys = &s->create_object("Keys").add_component<game::KeyController>();
        keys->cameraOnMouse = kCursorKey;
        truck = &s->create_object("TruckPivot");
        truck->node().set_position({10, 1, 0});
        crane = &s->create_object("CranePivot");
        crane->node().set_position({-20, 2, 5});
        cabin = &s->create_object("CabinPivot");
        cabin->node().set_position({0, 3, -4});
        camera = &s->create_object("Camera");
        scene = s.get();
        h.engine().set_scene(std::move(s));
        if (!h.engine().registry().find("CameraOrbitCar")) game::cameras::register_components(h.engine().registry());
    }

    /// One frame dragging the view with this much pointer motion, in pixels (x right, y up).
    void look(float px, float py) {
        h.hold(kDragButton);
        h.input().add_pointer_motion({px, py});
        h.step();
        h.release(kDragButton);
    }
    void scroll(float notches) {
        h.input().add_wheel(notches);
        h.step();
    }
    /// A field as the scenario runner's dump shows it.
    engine::json field(const engine::Component& c, const char* name) {
        return h.engine().registry().type_of(c)->dump(c).at(name);
    }
    vec3 camera_position() const { return camera->node().position(); }
    quat camera_rotation() const { return camera->node().rotation(); }
};

inline void expect_near(vec3 a, vec3 b, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}
/// Same rotation within float rounding (|a . b| = 1; q and -q are the same rotation).
inline void expect_same_rotation(quat a, quat b) { EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-5f); }

} // namespace camera_tests
