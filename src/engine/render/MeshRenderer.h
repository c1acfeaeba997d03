#pragma once
// Draws a primitive mesh, or a model (or one node of a model), with the node's pose and scale,
// in its material.
#include <utility>

#include "engine/render/ModelRef.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Registry.h"

namespace engine {

/// The primitive meshes, each about a unit in size, centred on the node (the plane is 10 x 10
/// units facing +y, the wedge a unit box sloping down towards +z).
enum class MeshShape { Box, Cylinder, Sphere, Capsule, Plane, Wedge };

template <> struct EnumNames<MeshShape> {
    static constexpr std::pair<MeshShape, const char*> names[] = {
        {MeshShape::Box, "box"},         {MeshShape::Cylinder, "cylinder"}, {MeshShape::Sphere, "sphere"},
        {MeshShape::Capsule, "capsule"}, {MeshShape::Plane, "plane"},       {MeshShape::Wedge, "wedge"}};
};

class MeshRenderer : public Renderer {
public:
    MeshShape mesh = MeshShape::Box; ///< which primitive is drawn (when no model is)
    ModelRef model;                  ///< the model drawn instead of the primitive, when set
    bool castShadows = true;         ///< whether it darkens what lies behind it from the sun
    /// Planes: when both are above zero, the texture repeats every this many metres along x and
    /// z whatever the object's scale (a road stretched to any length keeps its markings'
    /// size); the material's tiling is then left aside.
    vec2 tileMetres{0.0f};

    static void describe(TypeBuilder<MeshRenderer>& t);
};

} // namespace engine
