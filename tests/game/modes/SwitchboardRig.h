/*
 * Builds a fresh yard for each test that creates a rig: the constructor registers the engine
 * layers, fills a scene part by part, wires the switchboard to the parts, hands the scene to the
 * engine and runs one frame. Tests then press keys through tap or call the board directly, and
 * read the result from the parts or from the board's dumped fields. The raw pointers are views
 * into that scene and own nothing. The builders depend on each other's pointers, so their order
 * matters.
 */
#pragma once
// The truck-crane yard built in code around one switchboard: the two vehicles' controllers (off
// until their engines start), their engine sounds, lamps and lamp materials, the crane controller
// (its ticks off, so the test plays the crane's part: the hook state it reports), the crane panel,
// the outside camera with the cab audio source, the cabin camera, the icons, the second trailer
// with its stand-ins and a coupling trailer. Keys as the truck-crane scenes bind them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/Harness.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RegisterAudio.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RegisterPhysics.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RegisterRender.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cameras/CamCabine.h"
#include "game/cameras/CameraOrbitCar.h"
#include "game/crane/CraneController.h"
#include "game/crane/InfoPanelCrane.h"
#include "game/keys/KeyController.h"
#include "game/vehicles/CarControllerCrane.h"
#include "game/vehicles/CarControllerTruck.h"
#include "game/modes/ONOFFTruckCrane.h"
#include "game/modes/RegisterModes.h"
#include "game/trailers/Trailer.h"

namespace modes_test {

using engine::KeyCode;
using game::modes::ONOFFTruckCrane;

// The same constants serve the bindings in build_keys and the presses in the tests, so a key
// changed here stays consistent on both sides.
inline constexpr KeyCode kCameraKey = KeyCode::C;
inline constexpr KeyCode kHeadlightsKey = KeyCode::L;
inline constexpr KeyCode kIndicatorKey = KeyCode::T;
inline constexpr KeyCode kCraneKey = KeyCode::K;
inline constexpr KeyCode kCouplingKey = KeyCode::J;
// Differs from the 0.75 and 1.0 that crane work leaves behind, so a test can see whether the pitch
// has been written since the scene was built.
inline constexpr float kSceneIdlePitch = 0.9f; ///< the carrier's idle pitch as the scene sets it
inline constexpr engine::Color32 kLit{255, 255, 255, 255};
// Same white as kLit with alpha 50 in place of 255; a lit and a dim icon differ in opacity alone.
inline constexpr engine::Color32 kDim{255, 255, 255, 50};

/// Sound, physics and render for a new engine (once; a harness may already have them).
inline void register_layers(engine::Engine& e) {
    // These settings take effect only if audio is registered here; when AudioSource is already
    // known they are not used.
    engine::AudioSettings quiet;
    quiet.headless = true;
    // One component name stands for its whole layer in each of these checks. A harness that
    // registers just that component would make the rest of the layer be skipped.
    if (!e.registry().find("AudioSource")) engine::register_audio(e, quiet);
    if (!e.registry().find("RigidBody")) engine::register_physics(e);
    if (!e.registry().find("Camera")) engine::register_render(e);
    if (!e.registry().find("ONOFFTruckCrane")) game::modes::register_mode_components(e.registry());
}

// The pointers are null until build_vehicle fills them.
struct Vehicle {
    engine::SceneObject* body = nullptr;
    engine::AudioSource* engine_sound = nullptr;
    engine::Light* headlights[3] = {}; ///< all three in the list; only entries 0 and 1 are switched
    engine::Light* indicators[2] = {};
    // Created per vehicle, so the emission of the truck's lamps and the carrier's can be checked
    // independently.
    engine::MaterialRef lamps = std::make_shared<engine::Material>();
};

class SwitchboardRig {
public:
    SwitchboardRig() {
        register_layers(h.engine());
        auto s = std::make_unique<engine::Scene>(h.engine(), "switchboard");
        // Taken before the unique_ptr is moved into the engine. The move passes on ownership and
        // leaves the scene at the same address, so this and all the part pointers stay valid.
        scene = s.get();
        // Keys come first because the later builders copy that pointer, then the vehicles because
        // crane, cameras and trailers hang parts on their bodies. The switchboard comes last: a
        // part built after it would be wired as null.
        build_keys();
        build_vehicles();
        build_crane();
        build_cameras();
        build_icons();
        build_trailers();
        build_switchboard();
        h.engine().set_scene(std::move(s));
        // Lets the scene live through its first frame, so a test starts from a settled yard and
        // not in the middle of startup.
        h.step();
    }

    // Declared first and so destroyed last of the members.
    testing_support::Harness h;
    engine::Scene* scene = nullptr;
    game::KeyController* keys = nullptr;
    Vehicle truck, carrier;
    game::vehicles::CarControllerTruck* truckController = nullptr;
    game::vehicles::CarControllerCrane* carrierController = nullptr;
    engine::BoxCollider* com1Box = nullptr;
    game::crane::CraneController* crane = nullptr;
    game::crane::InfoPanelCrane* panel = nullptr;
    engine::Text* stateLetter = nullptr;
    engine::Camera* outside = nullptr;
    engine::Camera* cabin = nullptr;
    engine::AudioSource* cab = nullptr;
    game::cameras::CameraOrbitCar* orbit = nullptr;
    engine::Image *headlightsIcon = nullptr, *indicatorIcon = nullptr, *trailer2Icon = nullptr, *iconFrame = nullptr;
    engine::SceneObject *dop1 = nullptr, *dop2 = nullptr, *secondTrailer = nullptr;
    game::trailers::Trailer* coupling = nullptr;
    engine::SceneObject *pointTruck = nullptr, *pointTrailer = nullptr;
    ONOFFTruckCrane* board = nullptr;

    /// What the crane reports: the hook hanging on its rope (or stowed).
    void hook_hangs(bool hanging) {
        // The flags say "stowed", the opposite of the argument: hook_hangs(true) writes false to
        // both. The crane's flag and the board's own are set together, because the crane's ticks
        // are off and would not bring them into line.
        crane->onHook_Bool = !hanging;
        board->checkOoOffCraneTruck = !hanging;
    }
    void tap(KeyCode k) {
        // The further step gives effects that appear a frame after the press time to show. A test
        // that counts frames exactly should use the harness's hold and release instead.
        h.tap(k);
        h.step();
    }
    /// A field of the switchboard as the scenario runner's dump shows it.
    engine::json field(const char* name) const {
        // Dumps the whole board and picks one entry by name. A misspelt name throws in at(), so
        // the test fails and does not quietly read false.
        return h_registry().type_of(*board)->dump(*board).at(name);
    }
    bool flag(const char* name) const { return field(name).get<bool>(); }
    // This flag is true while the engine runs, unlike startTruck_Bool, which is true while it is
    // off.
    bool truck_running() const { return flag("startEngineIE_Sound_Truck"); }
    bool carrier_running() const { return flag("startEngineIE_Sound_Crane"); }
    // Not the opposite of indicators_dark: with one lamp on and one off both return false, so a
    // test should ask for the exact state it expects.
    bool indicators_lit(const Vehicle& v) const { return v.indicators[0]->enabled() && v.indicators[1]->enabled(); }
    bool indicators_dark(const Vehicle& v) const { return !v.indicators[0]->enabled() && !v.indicators[1]->enabled(); }

private:
    // The cast lets the const readers above reach the engine through the harness; they only look
    // up types in it.
    const engine::Registry& h_registry() const { return const_cast<testing_support::Harness&>(h).engine().registry(); }

    engine::SceneObject& make(const std::string& name, engine::SceneObject* parent = nullptr) {
        return scene->create_object(name, parent ? &parent->node() : nullptr);
    }
    engine::Image* image(const std::string& name) { return &make(name).add_component<engine::Image>(); }
    engine::Text* text(const std::string& name, const char* value) {
        auto* t = &make(name).add_component<engine::Text>();
        t->text = value;
        return t;
    }
    // Hangs the lamp on the vehicle's body, which must therefore exist already.
    engine::Light* lamp(Vehicle& v, const std::string& name, bool on) {
        auto* l = &make(name, v.body).add_component<engine::Light>();
        l->set_enabled(on);
        return l;
    }

    void build_keys() {
        keys = &make("Keys").add_component<game::KeyController>();
        keys->cameraCraneA_B = kCameraKey;
        keys->headlinghts = kHeadlightsKey;
        keys->turning = kIndicatorKey;
        keys->onOffCrane = kCraneKey;
        keys->joinTrailer = kCouplingKey;
    }

    void build_vehicle(Vehicle& v, const std::string& name, engine::vec3 where) {
        v.body = &make(name);
        v.body->node().set_position(where);
        v.engine_sound = &v.body->add_component<engine::AudioSource>();
        v.engine_sound->clip = "engine_loop";
        v.engine_sound->loop = true;
        // Keeps the source silent until something starts it, so is_playing() tells a test that an
        // engine start has had its effect.
        v.engine_sound->playOnAwake = false;
        for (int i = 0; i < 3; ++i) v.headlights[i] = lamp(v, name + "Headlight" + std::to_string(i), false);
        for (int i = 0; i < 2; ++i) v.indicators[i] = lamp(v, name + "Indicator" + std::to_string(i), false);
    }

    // A template because it only needs the two controller types to have fields of the same names.
    // Both get the scene's idle pitch, though the machine states check only the carrier's.
    template <class C> C* controller(Vehicle& v) {
        auto* c = &v.body->add_component<C>();
        c->keyControllerScript = keys;
        // The board receives this same source in wire, so controller and board act on one engine
        // sound per vehicle.
        c->audioSourceCar = v.engine_sound;
        c->minPitch = kSceneIdlePitch;
        c->maxPitch = 1.6f;
        c->set_enabled(false); // the engine is off
        return c;
    }

    void build_vehicles() {
        build_vehicle(truck, "Truck", {0, 0, 0});
        build_vehicle(carrier, "Carrier", {30, 0, 0});
        truckController = controller<game::vehicles::CarControllerTruck>(truck);
        carrierController = controller<game::vehicles::CarControllerCrane>(carrier);
        com1Box = &make("Com1", truck.body).add_component<engine::BoxCollider>();
        // Off to match the stopped truck; the parked state expects this collider to be enabled
        // only with the truck's engine.
        com1Box->set_enabled(false);
    }

    void build_crane() {
        // The crane's own ticks are off: the switchboard only writes and reads its flags.
        crane = &make("Crane", carrier.body).add_component<game::crane::CraneController>();
        crane->set_enabled(false);
        panel = &make("Panel").add_component<game::crane::InfoPanelCrane>();
        panel->panelCraneIm = image("PanelBackground");
        panel->panelCraneRot = image("PanelDial");
        panel->panelArrowPos1 = image("PanelTelescope");
        panel->panelArrowPos2 = image("PanelLuffing");
        panel->panelCraneImage = image("PanelIcon1");
        panel->panelCraneBot = image("PanelIcon2");
        panel->textRotation = text("PanelRotation", "0");
        panel->textPosition1 = text("PanelPosition1", "0");
        panel->textPosition2 = text("PanelPosition2", "0");
        stateLetter = text("PanelState", "P");
        // The letter is kept as a member because tests read its text for crane work and its
        // enabled state as a sign that the panel shows. It has to be hidden with the rest below,
        // or the parked state would fail.
        panel->textStartCrane = stateLetter;
        // The panel is hidden until the carrier's engine starts.
        for (auto* part : {panel->panelCraneIm.get(), panel->panelCraneRot.get(), panel->panelArrowPos1.get(),
                           panel->panelArrowPos2.get(), panel->panelCraneImage.get(), panel->panelCraneBot.get()})
            part->set_enabled(false);
        for (auto* part : {panel->textRotation.get(), panel->textPosition1.get(), panel->textPosition2.get(), stateLetter})
            part->set_enabled(false);
    }

    void build_cameras() {
        auto& out = make("OutsideCamera");
        outside = &out.add_component<engine::Camera>();
        // The board gets no reference to this source in build_switchboard, only to the outside
        // camera. Keep the two on one object, since the starter, stop and indicator sounds are
        // observed here.
        cab = &out.add_component<engine::AudioSource>();
        cab->playOnAwake = false;
        cab->loop = true; // the scenes let the indicator tick repeat
        orbit = &out.add_component<game::cameras::CameraOrbitCar>();
        orbit->keyControllerScript = keys;
        orbit->truckCam = &truck.body->node();
        orbit->craneCam = &carrier.body->node();
        auto& in = make("CabinCamera", carrier.body);
        cabin = &in.add_component<engine::Camera>();
        // The outside camera stays enabled, so exactly one of the two is on at the start and the
        // first press of the camera key leads to the cabin.
        cabin->set_enabled(false);
        auto& cabinOrbit = in.add_component<game::cameras::CamCabine>();
        cabinOrbit.keyControllerScript = keys;
        cabinOrbit.cabina = &carrier.body->node();
    }

    void build_icons() {
        headlightsIcon = image("HeadlightsIcon");
        // Matches lamps that are off; the icon tests rely on this as the starting colour.
        headlightsIcon->color = kDim;
        indicatorIcon = image("IndicatorIcon");
        indicatorIcon->color = kDim;
        trailer2Icon = image("Trailer2Icon");
        trailer2Icon->set_enabled(false);
        iconFrame = image("Trailer2Frame");
        iconFrame->set_enabled(false);
    }

    void build_trailers() {
        dop1 = &make("Dop1");
        dop2 = &make("Dop2");
        secondTrailer = &make("BoxTrailer");
        secondTrailer->set_active(false);
        pointTruck = &make("PointTruck", truck.body);
        pointTruck->node().set_position({0, 1, -4});
        auto& flatbed = make("Flatbed");
        pointTrailer = &make("PointTrailer", &flatbed);
        // With the truck and the flatbed at the origin, this point is 0.05 behind the truck's at z
        // = -4. Moving either body or point changes that gap and can put the coupling out of
        // reach.
        pointTrailer->node().set_position({0, 1, -4.05f}); // within reach
        coupling = &flatbed.add_component<game::trailers::Trailer>();
        coupling->keyControllerScript = keys;
        coupling->pointTruck = pointTruck;
        coupling->pointTrailer = pointTrailer;
    }

    void build_switchboard() {
        board = &make("Switchboard").add_component<ONOFFTruckCrane>();
        board->keyControllerScript = keys;
        board->startEngine = "starter";
        board->stopEngine = "engine_stop";
        board->turnIndicatorSound = "indicator";
        board->cameraCranTruck = outside;
        board->camCabine = cabin;
        board->cameraOrbitCarScript = orbit;
        wire(truck, board->materialTruck, board->headlights_Truck, board->turnIndicatorTruck, board->sound_Truck);
        wire(carrier, board->materialCrane, board->headlights_Crane, board->turnIndicatorCrane, board->sound_Crane);
        board->carControllerTruck = truckController;
        board->carControllerCrane = carrierController;
        // The board takes the object, while the tests watch the box collider on it.
        board->com1 = &com1Box->object();
        board->dop1 = dop1;
        board->dop2 = dop2;
        board->trailer2 = secondTrailer;
        board->trailerTruck = coupling;
        board->trailer2Image = trailer2Icon;
        board->iconFrame = iconFrame;
        // Both references name the same crane here. A test that needs to see which of them the
        // board writes to must replace one.
        board->craneControllerScript = crane;
        board->craneController = crane;
        board->headlightsImage = headlightsIcon;
        board->turnIndicatorImage = indicatorIcon;
        board->InfoPanelCraneScript = panel;
        // The link back from the trailer is set here because the board does not exist yet when
        // build_trailers runs.
        coupling->oNOFFTruckCraneScript = board;
    }

    // Takes the board's fields by reference because it has separate ones for each vehicle; one
    // body then fills both sets alike.
    static void wire(Vehicle& v, engine::MaterialRef& material, std::vector<engine::Weak<engine::Light>>& headlights,
                     std::vector<engine::Weak<engine::Light>>& indicators, engine::Weak<engine::AudioSource>& sound) {
        // Shares the material and does not copy it, so a keyword the board enables is visible
        // through the vehicle's lamps.
        material = v.lamps;
        // All three lamps go in, so a test can show that the third is left alone.
        headlights = {v.headlights[0], v.headlights[1], v.headlights[2]};
        indicators = {v.indicators[0], v.indicators[1]};
        sound = v.engine_sound;
    }
};

} // namespace modes_test
