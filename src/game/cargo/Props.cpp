/*
 * Ties a cargo to the crane hook with a fixed joint and draws its four slings. The trigger sets
 * onKey while a hook is in reach, which lets the key act; cargoCapture_Bool then chooses between
 * sling and release, and lineHook_Bool keeps the lines redrawn while the cargo is slung. The
 * operations bagla and kes reach the same two methods directly.
 */
#include "game/cargo/Props.h"

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Image.h"

namespace game::cargo {
namespace {
constexpr const char* kHookTag = "Hook";
} // namespace

void Props::bagla() {
    sling();
    if (engine::SceneObject* marker = okisaret.get()) marker->set_active(false);
}

void Props::kes() { release(); }

// Makes room for the one component each object gains during play: the joint on the cargo, the line
// renderer on the hook's carrier.
void Props::on_create() {
    object().reserve_components(1);
    if (engine::SceneObject* carrier = pointHook.get()) carrier->reserve_components(1);
}

void Props::update() {
    // The line stores world positions, so it must be refilled on each update to follow hook and
    // cargo. A sling made by the key below gets its lines in the next update.
    if (lineHook_Bool) LineHook();
    const KeyController* keys = keyControllerScript.get();
    if (!keys || !onKey || !input().pressed(keys->cargoCapture)) return;
    if (cargoCapture_Bool) sling();
    else release();
}

void Props::sling() {
    // One sling joint at most: a second sling only re-aims the one there is.
    auto* joint = object().get_component<engine::FixedJoint>();
    if (!joint) joint = &object().add_component<engine::FixedJoint>();
    joint->connected_body = hookCraneR;
    // Only the hints go. onKey stays set, so the same key can release the cargo while the hook is
    // still in reach.
    show_reach(false);
    // True means the next key press slings, false that it releases.
    cargoCapture_Bool = false;
    lineHook_Bool = true;
}

void Props::release() {
    if (auto* joint = object().get_component<engine::FixedJoint>()) {
        joint->set_enabled(false); // lets go in this frame's steps already, before the destroy
        scene().destroy(*joint);
    }
    // Cleared along with the line: left set, the next update would add a new line renderer to the
    // carrier.
    lineHook_Bool = false;
    LineHookOf();
    cargoCapture_Bool = true;
}

void Props::LineHookOf() {
    engine::SceneObject* carrier = pointHook.get();
    if (auto* line = carrier ? carrier->get_component<engine::LineRenderer>() : nullptr) scene().destroy(*line);
}

void Props::LineHook() {
    engine::SceneObject* carrier = pointHook.get();
    if (!carrier) return;
    auto* line = carrier->get_component<engine::LineRenderer>();
    // Release destroys the renderer, so the first call after each sling creates it again.
    if (!line) line = &carrier->add_component<engine::LineRenderer>();
    line->startWidth = kSlingWidth;
    line->endWidth = kSlingWidth;
    const engine::Weak<engine::Node>* corners[] = {&pointCargo1, &pointCargo2, &pointCargo3, &pointCargo4};
    // One line of eight points serves four slings: even positions are the meeting point at the
    // hook, odd ones the corners. For i = 2, positions 4 and 5 hold the hook point and
    // pointCargo3.
    line->set_position_count(8);
    for (int i = 0; i < 4; ++i) {
        // A missing point is a scene fault; its slings then end at the world origin.
        const engine::Node* meet = pointHookCargo.get();
        const engine::Node* corner = corners[i]->get();
        line->set_position(2 * i, meet ? meet->position() : engine::vec3(0.0f));
        line->set_position(2 * i + 1, corner ? corner->position() : engine::vec3(0.0f));
    }
    line->set_material(matLineRen);
}

void Props::on_trigger_enter(engine::Collider& other) {
    if (!other.object().compare_tag(kHookTag)) return;
    show_reach(true);
    onKey = true;
}

// Clearing onKey stops the key for slinging and releasing alike until a hook enters again; an
// existing joint is left alone.
void Props::on_trigger_exit(engine::Collider& other) {
    if (!other.object().compare_tag(kHookTag)) return;
    show_reach(false);
    onKey = false;
}

// The image is disabled as a component while the button's whole object is deactivated; either may
// be missing without affecting the other.
void Props::show_reach(bool on) {
    if (engine::Image* image = imageHook.get()) image->set_enabled(on);
    if (engine::SceneObject* button = butonac.get()) button->set_active(on);
}

void Props::describe(engine::TypeBuilder<Props>& t) {
    t.field("keyControllerScript", &Props::keyControllerScript);
    t.field("imageHook", &Props::imageHook);
    t.field("cargoCapture_Bool", &Props::cargoCapture_Bool);
    t.hidden("onKey", &Props::onKey);
    t.field("hookCraneR", &Props::hookCraneR);
    t.field("pointHook", &Props::pointHook);
    t.field("pointHookCargo", &Props::pointHookCargo);
    t.field("pointCargo1", &Props::pointCargo1);
    t.field("pointCargo2", &Props::pointCargo2);
    t.field("pointCargo3", &Props::pointCargo3);
    t.field("pointCargo4", &Props::pointCargo4);
    t.hidden("lineHook_Bool", &Props::lineHook_Bool);
    t.field("matLineRen", &Props::matLineRen);
    t.field("butonac", &Props::butonac);
    t.field("okisaret", &Props::okisaret);
    t.op("bagla", &Props::bagla);
    t.op("kes", &Props::kes);
    t.op("LineHookOf", &Props::LineHookOf);
    t.op("LineHook", &Props::LineHook);
}

} // namespace game::cargo
