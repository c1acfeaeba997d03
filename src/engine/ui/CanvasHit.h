#pragma once
// Pointer hit testing on the canvas: the topmost raycast target under a point (an enabled image
// marked as a raycast target, or an enabled input field's box), and the button or input field
// that takes the hit: the first enabled one on that object or above it.
#include "engine/core/Math.h"

namespace engine {

class Scene;
class SceneObject;
class Button;
class InputField;

struct CanvasHit {
    SceneObject* target = nullptr;  ///< topmost raycast target under the point; nullptr: none
    Button* button = nullptr;       ///< the button that takes it (interactable or not)
    InputField* field = nullptr;    ///< or the input field that takes it
};

/// What a pointer at `canvas` (canvas units) touches in `scene`.
CanvasHit hit_test(const Scene& scene, vec2 canvas);

} // namespace engine
