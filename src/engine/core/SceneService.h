#pragma once
// A per-scene system (the physics world, the UI canvas, the audio mixer state). Created with the
// scene by the factories registered on the Engine, destroyed with it.
namespace engine {

class SceneService {
public:
    virtual ~SceneService() = default;
    virtual void on_input() {}             ///< after input is latched (pointer routing)
    virtual void on_fixed_step(float) {}   ///< after every component's fixed_update
    virtual void on_late_update() {}       ///< after every component's late_update
    virtual void on_frame_end() {}         ///< after end-of-frame routines and destroys
};

} // namespace engine
