#pragma once
// The switchboard of the truck-crane scenes. It starts and stops the truck's and the crane
// carrier's engines, never both at once; switches the crane between driving and crane work; and
// works the cab equipment: outside or cabin camera, headlights, turn indicators, and the second
// trailer with its icon. Four keys are read each frame; the engine, crane-work and second-trailer
// buttons call its operations.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/scene/Registry.h"
#include "game/keys/KeyController.h"
#include "game/trailers/TruckPower.h"

namespace engine {
class AudioSource;
class Camera;
class Image;
class Light;
} // namespace engine
namespace game::cameras { class CameraOrbitCar; }
namespace game::crane {
class CraneController;
class InfoPanelCrane;
} // namespace game::crane
namespace game::vehicles {
class CarControllerTruck;
class CarControllerCrane;
} // namespace game::vehicles
namespace game::trailers { class Trailer; }

namespace game::modes {

class ONOFFTruckCrane : public trailers::TruckPower {
public:
    static constexpr engine::Color32 kIconLit{255, 255, 255, 255}; ///< icon colour: lit
    static constexpr engine::Color32 kIconDim{255, 255, 255, 50};  ///< icon colour: dim
    static constexpr double kStarterDelay = 0.5;   ///< starter sound to running sound, seconds
    static constexpr double kBlinkHalfPeriod = 0.35; ///< indicator lamps lit, then dark, seconds each
    static constexpr float kCraneWorkIdlePitch = 0.75f; ///< carrier's idle pitch during crane work
    static constexpr float kDrivingIdlePitch = 1.0f;    ///< carrier's idle pitch after crane work

    engine::Weak<KeyController> keyControllerScript;    ///< keys cameraCraneA_B, headlinghts, turning, onOffCrane
    engine::AudioClip startEngine;                      ///< starter sound
    engine::AudioClip stopEngine;                       ///< engine-stop sound
private:
    bool startEngineIE_Bool = true;                     ///< the starter routine is due; set again when an engine stops
public:
    engine::Weak<engine::Camera> cameraCranTruck;       ///< the outside camera; its object carries the cab audio source
    engine::Weak<engine::Camera> camCabine;             ///< the cabin camera
    engine::Weak<cameras::CameraOrbitCar> cameraOrbitCarScript; ///< told which vehicle to orbit
    engine::MaterialRef materialTruck;                  ///< the truck's lamp material; emission follows the headlights
    std::vector<engine::Weak<engine::Light>> headlights_Truck;   ///< the truck's headlights; entries 0 and 1 switch
    std::vector<engine::Weak<engine::Light>> turnIndicatorTruck; ///< the truck's indicator lamps
    engine::Weak<vehicles::CarControllerTruck> carControllerTruck; ///< the truck's controller
    engine::Weak<engine::AudioSource> sound_Truck;      ///< the truck's running-engine sound
private:
    bool startEngineIE_Sound_Truck = false;             ///< the truck's engine runs
public:
    bool startTruck_Bool = true;                        ///< the truck's engine is off (read by the coupling trailer)
private:
    bool onBlockTruck_Bool = true;                      ///< the truck's engine is off: carrier and cabin camera allowed
public:
    engine::Weak<engine::SceneObject> com1;             ///< its box collider is on exactly while the truck runs
    engine::Weak<engine::SceneObject> dop1;             ///< shown while the second trailer is hidden
    engine::Weak<engine::SceneObject> dop2;             ///< shown while the second trailer is hidden
    engine::Weak<engine::SceneObject> trailer2;         ///< the second trailer
private:
    bool OnTrailer2_Bool = true;                        ///< the second trailer is hidden
public:
    engine::Weak<trailers::Trailer> trailerTruck;                 ///< the coupling trailer; coupled, it keeps the second one hidden
    engine::Weak<engine::Image> trailer2Image;          ///< icon of the second trailer
    engine::Weak<engine::Image> iconFrame;              ///< frame of that icon
private:
    bool OnImageOnTraile2 = true;                       ///< the icon and its frame are hidden
public:
    engine::MaterialRef materialCrane;                  ///< the carrier's lamp material
    std::vector<engine::Weak<engine::Light>> headlights_Crane;   ///< the carrier's headlights; entries 0 and 1 switch
    std::vector<engine::Weak<engine::Light>> turnIndicatorCrane; ///< the carrier's indicator lamps
    engine::Weak<vehicles::CarControllerCrane> carControllerCrane; ///< the carrier's controller
    engine::Weak<engine::AudioSource> sound_Crane;      ///< the carrier's running-engine sound
private:
    bool startEngineIE_Sound_Crane = false;             ///< the carrier's engine runs
    bool startCrane_Bool = true;                        ///< the carrier's engine is off
    bool onBlockCrane_Bool = true;                      ///< the carrier's engine is off: the truck may start
    bool keyOnCrane_Bool = true;                        ///< the next accepted crane key switches crane work on
public:
    engine::Weak<crane::CraneController> craneControllerScript; ///< power flag written, hook state read
    bool onOffCrane_Bool = true;                        ///< kept for the scenes; read by nothing
private:
    bool onCameraCabine_Bool = true;                    ///< the outside camera is the active one
public:
    bool checkOoOffCraneTruck = true;                   ///< the hook is stowed; written every frame by the crane
    engine::Weak<engine::Image> headlightsImage;        ///< headlights icon
    engine::Weak<engine::Image> turnIndicatorImage;     ///< indicator icon
private:
    bool keyHeadlights_Bool = true;                     ///< the next headlights key press switches them on
    bool keyTurnIndicator_Bool = true;                  ///< the next indicator key press starts the indicator
public:
    engine::AudioClip turnIndicatorSound;               ///< indicator ticking sound
private:
    bool turnIndicatorIE_Bool = true;                   ///< blink phase: the next step lights the lamps
    bool turnIndicatorIE_Start_Bool = false;            ///< an engine runs, so the indicator may start
public:
    engine::Weak<crane::CraneController> craneController; ///< the crane again; its power flag is written
    engine::Weak<crane::InfoPanelCrane> InfoPanelCraneScript; ///< the crane information panel

    /// The camera, headlights, indicator and crane keys, in that order.
    void update() override;
    /// "hook_stowed" (bool), sent by the crane every frame, sets checkOoOffCraneTruck.
    bool on_message(std::string_view name, const engine::MessageArg& arg) override;
    /// The truck's engine runs (asked by the coupling trailer).
    bool truck_running() const override { return !startTruck_Bool; }

    /// Engine button of the truck: starts it when off (unless the carrier runs), else stops it.
    void StartTruck();
    /// Engine button of the carrier: starts it when off (unless the truck runs), else stops it.
    void StartCrane();
    /// Crane-work on button: E-on whatever the state.
    void vincaktif();
    /// Crane-work off button: E-off whatever the state.
    void vinckapali();
    /// Second-trailer button: shows it (truck running, coupling trailer free) or hides it.
    void OnTrailer2();
    /// Second-trailer icon button: shows the icon and frame (truck running) or hides them.
    void OnImageOnTraile();
    /// Lights the running vehicles' headlights, lamp emission and icon.
    void HeadlightsON();
    /// Darkens every headlight, both lamp materials and the icon.
    void HeadlightsOFF();
    /// One blink step: lamps of the running vehicles lit and icon dim, or all dark and icon lit.
    void TurnIndicatorIEOn();
    /// At carrier start: a hook left hanging powers the crane so it can be worked and stowed.
    void CheckONHook();

    static void describe(engine::TypeBuilder<ONOFFTruckCrane>& t);

private:
    void camera_key();
    void headlights_key();
    void indicator_key();
    void crane_key();
    void start_truck_engine();
    void stop_truck_engine();
    void start_crane_engine();
    void stop_crane_engine();
    /// Crane work on (E-on) and off (E-off).
    void crane_work_on();
    void crane_work_off();
    /// The stop sound, the starter due again, and no late running sound from the last start.
    void engine_stopped();
    /// Starter sound, 0.5 s, the running sound of whichever engine runs.
    engine::Routine StartEngineIE();
    /// A blink step every 0.35 s until stopped by name.
    engine::Routine TurnIndicatorIE();
    void stop_indicator();
    /// Enables or disables the box collider on com1.
    void set_com1_collider(bool on) const;
    /// The audio source on the outside camera's object, or nullptr.
    engine::AudioSource* cab_audio() const;

    // Null-safe switches: a reference the scene left empty, or whose target died, is passed over.
    template <class C> static void set_enabled_of(const engine::Weak<C>& c, bool on);
    static void set_active_of(const engine::Weak<engine::SceneObject>& o, bool on);
    static void set_colour_of(const engine::Weak<engine::Image>& image, engine::Color32 colour);
    static void set_lamps(const std::vector<engine::Weak<engine::Light>>& lamps, bool on);
    /// Entries 0 and 1 only, as many of them as there are.
    static void set_headlights(const std::vector<engine::Weak<engine::Light>>& lamps, bool on);
    static void set_emission(const engine::MaterialRef& material, bool on);
};

template <class C> void ONOFFTruckCrane::set_enabled_of(const engine::Weak<C>& c, bool on) {
    if (C* p = c.get()) p->set_enabled(on);
}

} // namespace game::modes
