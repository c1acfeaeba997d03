#pragma once
// A surface look shared by the renderers that hold it: base colour, emission (drawn only while
// the "_EMISSION" keyword is on), a procedural main texture with offset and tiling, and, for
// sky materials, the sky look drawn behind the scene.
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace engine {

/// Procedural textures generated at start-up. "road" is one 8 m x 10 m tile of a two-lane road
/// (u across, v along): asphalt with edge lines and a dashed centre line.
enum class TextureKind { None, Checker, Stripes, Asphalt, Grass, Road, Gravel, Concrete };
/// The three sky looks.
enum class SkyLook { Clear, Sunset, Overcast };

template <class E> struct EnumNames;
template <> struct EnumNames<TextureKind> {
    static constexpr std::pair<TextureKind, const char*> names[] = {
        {TextureKind::None, "none"},       {TextureKind::Checker, "checker"}, {TextureKind::Stripes, "stripes"},
        {TextureKind::Asphalt, "asphalt"}, {TextureKind::Grass, "grass"},    {TextureKind::Road, "road"},
        {TextureKind::Gravel, "gravel"},   {TextureKind::Concrete, "concrete"}};
};
template <> struct EnumNames<SkyLook> {
    static constexpr std::pair<SkyLook, const char*> names[] = {
        {SkyLook::Clear, "clear"}, {SkyLook::Sunset, "sunset"}, {SkyLook::Overcast, "overcast"}};
};

class Material {
public:
    /// The keyword that turns emission on.
    static constexpr std::string_view kEmission = "_EMISSION";

    std::string name;                    ///< empty for a renderer's own material
    Color color;                         ///< base colour (sRGB, as authored)
    Color emissionColor{0, 0, 0, 1};     ///< light given off while "_EMISSION" is on (sRGB; may exceed 1)
    TextureKind texture = TextureKind::None; ///< main texture
    vec2 textureOffset{0.0f};            ///< main texture offset, in texture repeats
    vec2 textureScale{1.0f};             ///< main texture tiling, repeats per mesh UV unit
    float metallic = 0.0f;               ///< 0 (paint, plastic, ground) .. 1 (bare metal)
    float roughness = 0.6f;              ///< 0 (mirror) .. 1 (chalk)
    std::optional<SkyLook> sky;          ///< set on sky materials: the look drawn behind the scene

    void enable_keyword(std::string_view keyword);
    void disable_keyword(std::string_view keyword);
    bool is_keyword_enabled(std::string_view keyword) const {
        return keyword == kEmission ? emits_ : keywords_.find(keyword) != keywords_.end();
    }
    /// Every keyword that is on, sorted.
    std::vector<std::string> keywords() const;
    /// Whether the emission colour is drawn ("_EMISSION" on).
    bool emits() const { return emits_; }

private:
    bool emits_ = false; // "_EMISSION", a flag of its own: lights switched in play take no heap
    std::set<std::string, std::less<>> keywords_; // the others
};

/// Materials are shared: two renderers holding the same reference change together.
using MaterialRef = std::shared_ptr<Material>;

} // namespace engine
