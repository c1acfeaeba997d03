#pragma once
// One model as the generator makes it: named nodes, each placed on the scene object that will
// draw it. A node's `frame` is that object's transform relative to the model's origin (its
// position, rotation and scale in the prefab or scene), so the node is authored in the model's
// metres like the rest and written relative to the object: drawn at the object, it sits where
// it was authored, whatever the object's scale.
#include <list>
#include <string>

#include "MeshBuilder.h"

namespace modelgen {

struct NodeSource {
    std::string name;
    mat4 frame{1.0f};
    MeshBuilder mesh;
};

struct ModelSource {
    std::string name;            ///< file name without .glb
    float ground = 0.0f;         ///< height of the ground it stands on, for the occlusion; NaN: none
    std::list<NodeSource> nodes; ///< stable addresses while more are added

    /// Adds node `name` placed by `frame`.
    MeshBuilder& node(const std::string& name, const mat4& frame = mat4(1.0f));
};

/// The transform of a scene object at `position` with Euler angles `degrees` and `scale`.
mat4 frame(vec3 position, vec3 scale = vec3(1.0f), vec3 degrees = vec3(0.0f));

} // namespace modelgen
