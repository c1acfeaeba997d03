#pragma once
// A wheel loader's main arm and front bucket with a linked part `Det` that follows both, from
// on-screen buttons and the keyboard. Raising the arm counter-turns the bucket and Det.
#include "game/machines/ArmAndBucket.h"

namespace game::machines {

class RotatePosB : public ArmAndBucket {
public:
    engine::Weak<engine::Node> Det; ///< the linked part
    float DetSpeed = 0.0f;    ///< kept for the scenes; Det turns only with the arm and bucket, degrees per second
    float minDetAngle = 0.0f; ///< kept for the scenes; Det is never limited, degrees
    float maxDetAngle = 0.0f; ///< kept for the scenes; Det is never limited, degrees

    void anakolkaldirbuton() { kaldir = true; }           ///< press of the raise-arm button
    void anakolkaldirdur() { kaldir = false; }            ///< release of the raise-arm button
    void anakolindirbuton() { indir = true; }             ///< press of the lower-arm button
    void anakolindirbutondur() { indir = false; }         ///< release of the lower-arm button
    void onkovakaldirbuton() { onkolkaldir = true; }      ///< press of the raise-bucket button
    void onkovakaldirbutondur() { onkolkaldir = false; }  ///< release of the raise-bucket button
    void onkovaindirbuton() { onkolindir = true; }        ///< press of the lower-bucket button
    void onkovaindirbutondur() { onkolindir = false; }    ///< release of the lower-bucket button

    /// One frame's motion of the stored angles (the tick writes them to the nodes at its end).
    void anakolkaldir() { arm_step(+1.0f); }
    void anakolindir() { arm_step(-1.0f); }
    void onkovakaldir() { bucket_step(+1.0f); }
    void onkovaindir() { bucket_step(-1.0f); }

    void start() override;
    /// Buttons, limit order, keys, then the nodes take the stored angles.
    void update() override;

    static void describe(engine::TypeBuilder<RotatePosB>& t);

private:
    void apply() override;
    void turn_linked(float degrees) override { DetRot.z += degrees; }

    engine::vec3 DetRot{0.0f}; ///< the linked part's local Euler angles, degrees
    bool indir = false;        ///< the lower-arm button is held
    bool kaldir = false;       ///< the raise-arm button is held
    bool onkolindir = false;   ///< the lower-bucket button is held
    bool onkolkaldir = false;  ///< the raise-bucket button is held
};

} // namespace game::machines
