#pragma once
// Draws a primitive mesh with the node's pose and scale, in its material.
#include <utility>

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
    MeshShape mesh = MeshShape::Box; ///< which primitive is drawn
    bool castShadows = true;         ///< whether it darkens what lies behind it from the sun

    static void describe(TypeBuilder<MeshRenderer>& t);
};

} // namespace engine
