#pragma once
// A dump truck's working gear on the vehicle kit's driven vehicle: the dump bed, tilted by a movement input in
// [0, 1]; the tailgate, which swings open as the bed tilts; the control lever in the cab; the
// hydraulic pump's sound while the bed moves. The driver works the bed with the raise and lower
// keys while the engine runs (the lever follows and the pump sounds); on-screen buttons raise and
// lower it too (kaldirsistem ... indirmesistem), engine or not, silently.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/Registry.h"

namespace engine {
class AudioSource;
}

namespace kits::vehicle {
class VehicleController;
}

namespace kits::machinery {

class MechanicalPart;

class DumpTruckController : public engine::Component {
public:
    /// The driven vehicle whose engine the keys need; the one on this object or above when unset.
    engine::Weak<vehicle::VehicleController> vehicle;
    engine::Weak<MechanicalPart> dumpBed;  ///< the bed: 0 lowered, 1 fully tilted
    engine::Weak<MechanicalPart> tailgate; ///< 0 closed, 1 swung fully open; optional
    engine::Weak<MechanicalPart> lever;    ///< 0 pushed (lower), 0.5 neutral, 1 pulled (raise); optional
    float dumpBedSpeed = 0.2f;   ///< tilt fraction per second
    float tailgateLead = 2.5f;   ///< the tailgate is fully open once the tilt reaches 1 / tailgateLead
    engine::KeyCode raiseKey = engine::KeyCode::None; ///< held with the engine running: the bed rises
    engine::KeyCode lowerKey = engine::KeyCode::None; ///< held with the engine running: the bed comes down
    engine::Weak<engine::AudioSource> pump; ///< plays `pumpClip` looped while the keys move the bed; optional
    engine::AudioClip pumpClip;             ///< the hydraulic pump's loop
    engine::AudioClip stopClip;             ///< one-shot when the keys stop the bed or it reaches an end

    void start() override;
    /// The buttons' steps, then the keys, then the tailgate follows the bed.
    void update() override;

    // Hold-to-move buttons
    void kaldirsistem() { kaldir = true; }  ///< press of the raise button
    void kaldirdur() { kaldir = false; }    ///< release of the raise button
    void indirsistem() { indir = true; }    ///< press of the lower button
    void indirdur() { indir = false; }      ///< release of the lower button
    void kaldirmsistem();                   ///< one raise step of the bed
    void indirmesistem();                   ///< one lower step of the bed

    float tilt() const { return tilt_; }    ///< the bed's current tilt, in [0, 1]

    static void describe(engine::TypeBuilder<DumpTruckController>& t);

private:
    void buttons();
    void keyboard();
    /// tilt <- clamp(tilt + direction * speed * frame time, 0, 1); the bed's input <- tilt.
    void move_bed(float direction);
    void set_lever(float direction);
    void pump_running(bool on);
    bool engine_running() const;

    float tilt_ = 0.0f;      // read from the bed at start
    bool kaldir = false;     ///< the raise button is held
    bool indir = false;      ///< the lower button is held
    bool pumping_ = false;   // the keys moved the bed last frame
};

} // namespace kits::machinery
