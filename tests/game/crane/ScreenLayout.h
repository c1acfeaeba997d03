#pragma once
// What a screen shows, as boxes in window pixels: every piece of UI shown now (a button with
// what is on it, a drawing of several parts with no button, such as a dial, or any other shown
// image or text) and where the vehicle the
// player controls sits in the current camera's picture. Lets a test check that nothing overlaps,
// that everything lies inside the window and that the vehicle is in view.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/CanvasBounds.h"

namespace engine {
class Scene;
class SceneObject;
} // namespace engine

namespace screen_test {

struct Piece {
    const engine::SceneObject* object = nullptr;
    std::string path;
    engine::CanvasBox box; ///< window pixels, y up from the bottom-left
};

/// The pieces shown in `scene` in a window of `window` pixels.
std::vector<Piece> shown_pieces(const engine::Scene& scene, glm::ivec2 window);

/// Whether `a` and `b` may overlap: one lies on the other (it is that one's child, or the other is
/// a background of its group, drawn under it and reaching past it on every side).
bool on_own_panel(const Piece& a, const Piece& b);

/// Where the meshes under `vehicle` sit in the current camera's picture, window pixels, y up.
engine::CanvasBox in_picture(const engine::Scene& scene, const engine::SceneObject& vehicle, glm::ivec2 window);

/// Failed expectations, each prefixed with `at`, for every piece that leaves the window, covers
/// the vehicle's box (when one is given) or overlaps another that it is not on; and for a vehicle
/// out of the picture.
void expect_laid_out(const std::vector<Piece>& pieces, const std::optional<engine::CanvasBox>& vehicle,
                     glm::ivec2 window, const std::string& at);

/// Failed expectations, each prefixed with `at`, for every shown text whose lines cannot fit its
/// box: wider than the box by an estimate of the UI font's letter widths, or more lines than it
/// has room for.
void expect_texts_fit(const engine::Scene& scene, const std::string& at);

/// The three window shapes a screen is laid out for: 16:9, 16:10 and 4:3.
inline const glm::ivec2 kWindows[] = {{1280, 720}, {1440, 900}, {1024, 768}};

std::string window_name(glm::ivec2 window);

} // namespace screen_test
