#pragma once
// The surface finishes the models share. "paint" takes the colour of the scene object's own
// material when it has one (a truck's body colour), so one model serves every colour.
#include "MeshBuilder.h"

namespace modelgen::finish {

inline const Finish paint{"paint", {0.5f, 0.5f, 0.5f}, 0.0f, 0.35f};
inline const Finish glass{"glass", {0.02f, 0.03f, 0.04f}, 0.0f, 0.05f};
inline const Finish chrome{"chrome", {0.85f, 0.86f, 0.88f}, 1.0f, 0.18f};
inline const Finish steel{"steel", {0.45f, 0.46f, 0.48f}, 0.85f, 0.45f};
inline const Finish dark_steel{"dark_steel", {0.05f, 0.05f, 0.06f}, 0.6f, 0.55f};
inline const Finish rubber{"rubber", {0.018f, 0.018f, 0.02f}, 0.0f, 0.92f};
inline const Finish plastic{"plastic", {0.03f, 0.03f, 0.035f}, 0.0f, 0.7f};
inline const Finish aluminium{"aluminium", {0.75f, 0.76f, 0.78f}, 1.0f, 0.32f};
inline const Finish lens_amber{"lens_amber", {0.8f, 0.35f, 0.02f}, 0.0f, 0.1f};
inline const Finish lens_clear{"lens_clear", {0.8f, 0.8f, 0.75f}, 0.0f, 0.08f};
inline const Finish yellow{"yellow", {0.8f, 0.5f, 0.02f}, 0.0f, 0.4f};
inline const Finish red{"red", {0.55f, 0.04f, 0.03f}, 0.0f, 0.45f};
inline const Finish white{"white", {0.8f, 0.8f, 0.78f}, 0.0f, 0.5f};
inline const Finish wood{"wood", {0.33f, 0.2f, 0.09f}, 0.0f, 0.85f};
inline const Finish concrete{"concrete", {0.45f, 0.44f, 0.42f}, 0.0f, 0.95f};
inline const Finish brick{"brick", {0.36f, 0.12f, 0.07f}, 0.0f, 0.9f};
inline const Finish roofing{"roofing", {0.12f, 0.14f, 0.16f}, 0.5f, 0.6f};
inline const Finish leaves{"leaves", {0.05f, 0.16f, 0.04f}, 0.0f, 0.9f};
inline const Finish bark{"bark", {0.12f, 0.07f, 0.04f}, 0.0f, 0.95f};
inline const Finish lamp_glow{"lamp_glow", {0.9f, 0.85f, 0.7f}, 0.0f, 0.2f, {2.0f, 1.8f, 1.3f}};

} // namespace modelgen::finish
