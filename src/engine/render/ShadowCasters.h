#pragma once
// Which of a scene's shadow casters stand still, so that the shadow map draws them once into its
// still layer and only the moving ones every frame. A caster is still once its pose has stayed
// the same for kStillFrames frames (a caster seen for the first time counts as still: a scene's
// scenery is still from its first frame). The still layer is drawn again when the map steps,
// when a caster in it moves, changes, stops casting or goes, and when a caster outside it has
// stood still long enough to join it.
#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

class MeshRenderer;

class ShadowCasters {
public:
    static constexpr std::uint64_t kStillFrames = 30;
    /// A caster whose every point stays within this of where it was (world units) stands
    /// still: a parked machine's settling on its springs is a small part of a shadow's texel.
    static constexpr float kTolerance = 0.015f;
    enum class Layer : std::uint8_t { Still, Moving };
    /// A caster of this frame.
    struct Caster {
        const MeshRenderer* renderer;
        mat4 model;   ///< its world matrix
        float radius; ///< of a sphere about it, world units
        Layer layer;
    };

    /// Starts the walk over a scene's mesh renderers.
    void begin();
    /// Notes the walk's next renderer (every one of the scene, in the same order each frame),
    /// placed by `model`; `casts`: it casts into the map this frame (a sphere of `radius`).
    void note(const MeshRenderer& r, const mat4& model, float radius, bool casts);
    /// Ends the walk; `map_moved`: the map stepped. True when the still layer must be drawn
    /// again, and then every still caster goes into it.
    bool finish(bool map_moved);
    /// This frame's casters and the layer of each.
    const std::vector<Caster>& casters() const { return casters_; }
    /// Whether any of them goes into the frame layer.
    bool any_moving() const { return moving_ > 0; }

private:
    struct Note {
        Weak<const MeshRenderer> renderer;
        mat4 model{0.0f}; ///< where it last moved to
        const void* model_data = nullptr; ///< the model drawn, its node and shape: what it casts
        int node = 0, shape = 0;
        std::uint64_t moved = 0; ///< the frame it last moved
        bool baked = false;      ///< drawn into the still layer
        bool same(const MeshRenderer& r) const;
    };
    /// The note of the walk's next renderer, a new one (placed by `model`) when it was not there.
    Note& note_of(const MeshRenderer& r, const mat4& model);
    /// How far a point within `radius` (world units) of a node's centre moves when its world
    /// matrix goes from `from` to `to`, at most.
    static float drift(const mat4& from, const mat4& to, float radius);
    bool still(const Note& n) const { return frame_ - n.moved >= kStillFrames; }

    std::vector<Note> notes_;     // in the walk's order; kept between frames
    std::vector<Caster> casters_; // the same
    std::size_t next_ = 0, moving_ = 0;
    std::size_t baked_ = 0;      ///< casters in the still layer
    std::size_t baked_seen_ = 0; ///< of those, seen this frame unmoved and casting
    std::size_t joinable_ = 0;   ///< still casters seen this frame outside the still layer
    std::uint64_t frame_ = kStillFrames;
};

} // namespace engine
