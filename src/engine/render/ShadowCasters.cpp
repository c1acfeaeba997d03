#include "engine/render/ShadowCasters.h"

#include <algorithm>
#include <cmath>

#include "engine/render/MeshRenderer.h"

namespace engine {

bool ShadowCasters::Note::same(const MeshRenderer& r) const {
    return model_data == r.model.model.get() && node == r.model.node && shape == static_cast<int>(r.mesh);
}

void ShadowCasters::begin() {
    ++frame_;
    next_ = baked_seen_ = moving_ = 0;
    joinable_ = 0;
    casters_.clear();
}

ShadowCasters::Note& ShadowCasters::note_of(const MeshRenderer& r, const mat4& model) {
    if (next_ == notes_.size()) notes_.emplace_back();
    Note& n = notes_[next_++];
    if (n.renderer.get() == &r && n.same(r)) return n;
    // Another renderer at this place of the walk (one came or went), or one that draws something
    // else now: new to the map, still until it moves (a caster of the still layer that went
    // shows as one too few seen).
    n = Note{};
    n.renderer = &r, n.model = model;
    n.model_data = r.model.model.get(), n.node = r.model.node, n.shape = static_cast<int>(r.mesh);
    return n;
}

float ShadowCasters::drift(const mat4& from, const mat4& to, float radius) {
    // A point within `radius` of the centre moves by at most the centre's move plus the linear
    // part's change (its Frobenius norm) times the point's distance in the node's own units.
    float scale = std::max({glm::length(vec3(to[0])), glm::length(vec3(to[1])), glm::length(vec3(to[2])), 1e-6f});
    float linear = 0.0f;
    for (int c = 0; c < 3; ++c) {
        vec3 d = vec3(to[c]) - vec3(from[c]);
        linear += glm::dot(d, d);
    }
    return glm::length(vec3(to[3]) - vec3(from[3])) + std::sqrt(linear) * radius / scale;
}

void ShadowCasters::note(const MeshRenderer& r, const mat4& model, float radius, bool casts) {
    Note& n = note_of(r, model);
    if (drift(n.model, model, radius) > kTolerance) n.model = model, n.moved = frame_;
    bool is_still = still(n);
    if (casts && is_still) (n.baked ? baked_seen_ : joinable_) += 1;
    if (casts) casters_.push_back({&r, model, radius, n.baked ? Layer::Still : Layer::Moving});
}

bool ShadowCasters::finish(bool map_moved) {
    notes_.resize(next_); // the renderers that went (a caster of the still layer among them shows below)
    // Every caster of the still layer still there, unmoved and casting, and no still caster outside it.
    bool redraw = map_moved || baked_seen_ != baked_ || joinable_ > 0;
    if (redraw) {
        baked_ = 0;
        std::size_t c = 0; // casters_ follow the notes' order
        for (Note& n : notes_) {
            bool casting = c < casters_.size() && casters_[c].renderer == n.renderer.get();
            n.baked = casting && still(n);
            if (casting) casters_[c++].layer = n.baked ? Layer::Still : Layer::Moving;
            baked_ += n.baked;
        }
    }
    for (const Caster& c : casters_) moving_ += c.layer == Layer::Moving;
    return redraw;
}

} // namespace engine
