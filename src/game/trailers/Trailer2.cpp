/*
 * Swings three covers by keeping a target rotation for each and easing the nodes towards it every
 * frame. A key press changes only the targets, so a press in mid-swing simply reverses the
 * movement. start has to capture the targets first, otherwise update would pull the covers towards
 * the identity rotation.
 */
#include "game/trailers/Trailer2.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace game::trailers {
namespace {
constexpr engine::vec3 kLeftAxis{-1, 0, 0};

engine::quat local_rotation_of(const engine::Weak<engine::Node>& n) {
    const engine::Node* node = n.get();
    return node ? node->local_rotation() : engine::quat(1, 0, 0, 0);
}
} // namespace

void Trailer2::start() {
    tRotation_coverLeft = local_rotation_of(cover0);
    tRotation_coverRight = local_rotation_of(cover1);
    tRotation_coverBack = local_rotation_of(cover2);
}

void Trailer2::update() {
    const KeyController* keys = keyControllerScript.get();
    if (keys && input().pressed(keys->openTrailer)) {
        // The targets turn before the approach calls below, so the swing begins in the frame of
        // the press.
        swing_targets(a ? 1.0f : -1.0f);
        a = !a;
    }
    approach(cover0, tRotation_coverLeft);
    approach(cover1, tRotation_coverRight);
    approach(cover2, tRotation_coverBack);
}

void Trailer2::swing_targets(float sign) {
    // Multiplying on the right turns each cover about its own hinge, so two presses cancel.
    tRotation_coverLeft = tRotation_coverLeft * engine::angle_axis(-sign * angelFB_coverLeft, engine::kForward);
    // The right cover takes the opposite sign to the left about the same local axis: with both
    // angles at 90, opening turns them by +90 and -90, closing the reverse.
    tRotation_coverRight = tRotation_coverRight * engine::angle_axis(sign * angelFB_coverRight, engine::kForward);
    tRotation_coverBack = tRotation_coverBack * engine::angle_axis(-sign * angelFB_coverBack, kLeftAxis);
}

void Trailer2::approach(const engine::Weak<engine::Node>& cover, engine::quat target) {
    // With smooth at 0.3 the factor is 3 times the frame time: 0.02 s gives 0.06 of the remaining
    // turn, so the swing slows as it nears the target.
    if (engine::Node* n = cover.get())
        n->set_local_rotation(engine::blend(n->local_rotation(), target, smooth * 10.0f * time().delta));
}

void Trailer2::describe(engine::TypeBuilder<Trailer2>& t) {
    t.field("keyControllerScript", &Trailer2::keyControllerScript);
    t.required("cover0", &Trailer2::cover0);
    t.required("cover1", &Trailer2::cover1);
    t.required("cover2", &Trailer2::cover2);
    t.field("angelFB_coverLeft", &Trailer2::angelFB_coverLeft);
    t.field("angelFB_coverRight", &Trailer2::angelFB_coverRight);
    t.field("angelFB_coverBack", &Trailer2::angelFB_coverBack);
    t.hidden("smooth", &Trailer2::smooth);
    t.hidden("tRotation_coverLeft", &Trailer2::tRotation_coverLeft);
    t.hidden("tRotation_coverRight", &Trailer2::tRotation_coverRight);
    t.hidden("tRotation_coverBack", &Trailer2::tRotation_coverBack);
    t.hidden("a", &Trailer2::a);
}

} // namespace game::trailers
