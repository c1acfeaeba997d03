#pragma once
// A harness with the render layer registered and an empty scene in place.
#include <memory>

#include "common/Harness.h"
#include "engine/core/Scene.h"
#include "engine/render/RegisterRender.h"

namespace render_test {

struct RenderScene {
    testing_support::Harness h;

    RenderScene() {
        engine::register_render(h.engine());
        h.engine().set_scene(std::make_unique<engine::Scene>(h.engine(), "t"));
    }
    engine::Scene& scene() { return h.scene(); }
    template <class T> T& add(const char* name) { return scene().create_object(name).add_component<T>(); }
};

} // namespace render_test
