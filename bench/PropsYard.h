/*
 * Assembles the scene as one JSON string: a fixed head with settings, camera, sun, ground and
 * vehicles, then one generated object per prop. Positions come from loop counters alone, so every
 * call gives the same text. The pieces are joined by plain concatenation, so commas and brackets
 * must match across the functions.
 */
#pragma once
// A yard dressed with about two hundred of the world kit's props around a truck and the crane
// carrier, as the game's busiest levels are: the render benchmark's stand-in for a full level.
#include <cstdio>
#include <string>

namespace bench {
namespace detail {

/// A prefab placement at (x, z) turned by `turn` degrees, with `extra` keys.
inline std::string place(const char* prefab, float x, float y, float z, float turn, const char* extra = "") {
    // Longer text would be cut at 255 characters without an error, leaving the object unclosed and
    // the JSON broken.
    char text[256];
    // The object brings its own leading comma, so it can only follow another one; `extra` likewise
    // must start with a comma.
    std::snprintf(text, sizeof text, R"(,{"prefab": "%s", "position": [%g, %g, %g], "rotation": [0, %g, 0]%s})", prefab, x,
                  y, z, turn, extra);
    return text;
}

// The loops and the single site add up to 191 placements.
inline std::string props() {
    std::string s;
    const char* colors[] = {R"(, "material": {"color": "#b8342a"})", R"(, "material": {"color": "#2f5f9e"})",
                            R"(, "material": {"color": "#3d7a4a"})", R"(, "material": {"color": "#d8d2c8"})"};
    // Even columns get two levels and odd ones three, 40 containers in all; column 1, level 2
    // takes colors[3].
    for (int i = 0; i < 16; ++i) // container rows, two and three high
        for (int level = 0; level < 2 + i % 2; ++level)
            s += place("world_container", -40.0f + 2.6f * static_cast<float>(i), 2.6f * static_cast<float>(level), 40.0f, 0,
                       colors[(i + level) % 4]);
    for (int i = 0; i < 40; ++i) s += place("world_fence", -60.0f + 4.0f * static_cast<float>(i), 0, 60.0f, 0);
    // Depth cycles through z = 66, 69 and 72, and the growing turn keeps neighbours from facing
    // alike.
    for (int i = 0; i < 30; ++i) s += place("world_tree", -70.0f + 4.7f * static_cast<float>(i), 0, 66.0f + static_cast<float>(i % 3) * 3.0f, 37.0f * static_cast<float>(i));
    // Only lamps 3 and 11, at x = -27 and 21, get the override that sets their Light active.
    for (int i = 0; i < 16; ++i) s += place("world_lamp", -45.0f + 6.0f * static_cast<float>(i), 0, 4.5f, 180, i % 8 == 3 ? R"(, "overrides": {"Light": {"active": true}})" : "");
    for (int i = 0; i < 12; ++i) s += place("world_kerb", -55.0f + 10.0f * static_cast<float>(i), 0, -4.2f, 90);
    for (int i = 0; i < 12; ++i) s += place("world_kerb", -55.0f + 10.0f * static_cast<float>(i), 0, 4.2f, 90);
    for (int i = 0; i < 12; ++i) s += place("world_road", -55.0f + 10.0f * static_cast<float>(i), 0, 0, 90);
    for (int i = 0; i < 20; ++i) s += place("world_barrier", -30.0f + 3.2f * static_cast<float>(i), 0, 20.0f, 0);
    const char* buildings[] = {"world_warehouse", "world_office", "world_building", "world_cabin"};
    for (int i = 0; i < 8; ++i) s += place(buildings[i % 4], -60.0f + 17.0f * static_cast<float>(i), 0, 85.0f, 180);
    s += place("world_site", 30, 0, 25, 0);
    return s;
}

} // namespace detail

inline std::string props_yard_scene() {
    // The objects array stays open after the carrier: the props continue it and the last literal
    // closes it. The ground collider's top lies at y = -0.05 + 0.05 = 0.
    return R"({"name": "props_yard", "settings": {"sky": "clear", "ambient": "#a9b4c2", "ambientIntensity": 0.75, "fogDensity": 0.004},
  "objects": [
    {"name": "Camera", "position": [0, 9, -22], "rotation": [14, 0, 0],
     "components": [{"type": "Camera", "fieldOfView": 60, "nearClipPlane": 0.2, "farClipPlane": 500}]},
    {"name": "Sun", "rotation": [42, 128, 0], "components": [{"type": "Light", "lightType": "directional", "color": "#fff1dc", "intensity": 1.7}]},
    {"name": "Ground", "scale": [20, 1, 20], "mesh": "plane", "components": [{"type": "MeshRenderer", "castShadows": false, "tileMetres": [4, 4]}],
     "material": {"color": "#ffffff", "texture": "grass"}, "collider": {"type": "box", "size": [10, 0.1, 10], "center": [0, -0.05, 0]}},
    {"prefab": "cargo_truck", "position": [-6, 0.6, 12], "rotation": [0, 20, 0]},
    {"prefab": "crane_carrier", "position": [8, 0.6, 12], "rotation": [0, -15, 0]})" +
           detail::props() + "]}";
}

} // namespace bench
