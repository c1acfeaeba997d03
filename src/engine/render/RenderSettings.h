#pragma once
// The scene's look: its sky material, ambient light and fog, read from the scene file's
// settings and changeable at run time; plus the engine-wide graphics quality.
//   "settings": {"sky": "sunset", "ambient": "#8090a0", "ambientIntensity": 1, "fogDensity": 0.004}
// "sky" takes a sky look ("clear", "sunset", "overcast") or any material reference.
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/SceneService.h"
#include "engine/render/GraphicsSettings.h"
#include "engine/render/Material.h"

namespace engine {

class Scene;

class RenderSettings : public SceneService {
public:
    RenderSettings(Scene& scene, std::shared_ptr<GraphicsSettings> graphics);

    /// The material drawn behind the scene (a built-in sky material unless set otherwise).
    const MaterialRef& sky_material();
    /// Changes the sky at once; a material without a sky look draws the clear sky in its colour.
    void set_sky_material(MaterialRef material);
    /// Switches to the built-in sky material of `look`.
    void set_sky(SkyLook look);
    /// The look of the current sky material.
    SkyLook sky_look();

    /// Ambient light colour (sRGB) and its strength.
    Color ambient();
    float ambient_intensity();
    void set_ambient(Color c, float intensity);
    /// Exponential fog density per world unit; 0 turns fog off.
    float fog_density();
    void set_fog_density(float d) { read_settings(); fog_density_ = d; }

    GraphicsSettings& graphics() { return *graphics_; }

private:
    /// Reads the file's settings once they are in place (the loader adds them after the services).
    void read_settings();

    Scene* scene_;
    std::shared_ptr<GraphicsSettings> graphics_;
    bool settings_read_ = false;
    MaterialRef sky_;
    Color ambient_{0.55f, 0.6f, 0.68f, 1.0f};
    float ambient_intensity_ = 1.0f;
    float fog_density_ = 0.004f;
};

} // namespace engine
