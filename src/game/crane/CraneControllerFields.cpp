// CraneController's field table, in declaration order, and its operations.
#include "game/crane/CraneController.h"
#include "game/crane/HookCrane.h"

namespace game::crane {

using T = CraneController;
using Builder = engine::TypeBuilder<T>;

// The table's parts, grouped as the fields are declared; a friend, so it sees the private fields.
struct CraneControllerTable {
    // Each part adds to the builder that describe was given, so the order of the calls in describe
    // is the order of the table.
    static void describe_boom(Builder& t);
    static void describe_telescope(Builder& t);
    static void describe_hook(Builder& t);
    static void describe_outriggers(Builder& t);
    static void describe_lines(Builder& t);
    static void describe_flags(Builder& t);
    static void describe_button_ops(Builder& t);
    static void describe_motion_ops(Builder& t);
};

// slew, start and luff dereference rotationCrane and arrow0 without a test, and both are required;
// the panel, the carrier and the mode switch are plain fields, whose users check for null first.
void CraneControllerTable::describe_boom(Builder& t) {
    t.field("keyControllerScript", &T::keyControllerScript);
    t.field("oNOFFTruckCraneScripr", &T::oNOFFTruckCraneScripr);
    t.field("InfoPanelCraneScript", &T::InfoPanelCraneScript);
    t.field("carControllerCraneScript", &T::carControllerCraneScript);
    t.required("rotationCrane", &T::rotationCrane);
    t.field("speedRotationCrane", &T::speedRotationCrane);
    t.required("arrow0", &T::arrow0);
    // luff clamps to this pair on each step, so the minimum must not exceed the maximum: at 59.9
    // degrees with a maximum of 60, a speed of 10 and a 0.02 s frame, 60.1 becomes 60.
    t.field("minValueArrow0", &T::minValueArrow0);
    t.field("maxValueArrow0", &T::maxValueArrow0);
    t.field("speedArrow0", &T::speedArrow0);
    // start overwrites this with the boom's own angles; after that luff changes only x and writes
    // all three back to the node.
    t.hidden("myRotationArrow0", &T::myRotationArrow0);
}

void CraneControllerTable::describe_telescope(Builder& t) {
    t.field("pisA", &T::pisA);
    t.field("pisB", &T::pisB);
    // The list and the positions below are matched by index: arrowFor[0] goes with forArrow_0 and
    // backArrow_0. An unset entry is skipped but still holds its place, so the sections after it
    // keep their own targets.
    t.field("arrowFor", &T::arrowFor);
    t.field("forArrow_0", &T::forArrow_0);
    t.field("backArrow_0", &T::backArrow_0);
    t.field("forArrow_1", &T::forArrow_1);
    t.field("backArrow_1", &T::backArrow_1);
    t.field("forArrow_2", &T::forArrow_2);
    t.field("backArrow_2", &T::backArrow_2);
    t.field("forArrow_3", &T::forArrow_3);
    t.field("backArrow_3", &T::backArrow_3);
    // One speed serves all sections: at 0.5 units per second and a 0.02 s frame each moves 0.01,
    // and one only 0.004 from its target stops on it.
    t.field("speedArrowFor", &T::speedArrowFor);
    t.hidden("arrowFor_Bool", &T::arrowFor_Bool);
}

void CraneControllerTable::describe_hook(Builder& t) {
    t.field("onHook_Bool", &T::onHook_Bool);
    t.required("arrowToHook", &T::arrowToHook);
    t.required("dopCable", &T::dopCable);
    t.required("hook", &T::hook);
    t.required("onHookPoint", &T::onHookPoint);
    t.field("limitHook", &T::limitHook);
    // update works this out from limitHook before keyboard runs, so a value set from elsewhere
    // lasts only until the next update: a limit of 0 gives true, -0.01 gives false.
    t.hidden("stopHook", &T::stopHook);
    t.field("speedHoock", &T::speedHoock);
    // Both rope motions call UpDownHook through this link without a null check, after changing
    // limitHook.
    t.required("hookCraneScript", &T::hookCraneScript);
    t.hidden("startArrow_Bool", &T::startArrow_Bool);
}

void CraneControllerTable::describe_outriggers(Builder& t) {
    t.required("rackFL", &T::rackFL).field("uPRackFL", &T::uPRackFL).field("downRackFL", &T::downRackFL);
    t.hidden("rackFL_Bool", &T::rackFL_Bool);
    t.required("rackFR", &T::rackFR).field("uPRackFR", &T::uPRackFR).field("downRackFR", &T::downRackFR);
    t.hidden("rackFR_Bool", &T::rackFR_Bool);
    t.required("rackBL", &T::rackBL).field("uPRackBL", &T::uPRackBL).field("downRackBL", &T::downRackBL);
    t.hidden("rackBL_Bool", &T::rackBL_Bool);
    t.required("rackBR", &T::rackBR).field("uPRackBR", &T::uPRackBR).field("downRackBR", &T::downRackBR);
    t.hidden("rackBR_Bool", &T::rackBR_Bool);
    t.required("supportFL", &T::supportFL).field("forSupportFL", &T::forSupportFL);
    t.field("backSupportFL", &T::backSupportFL).hidden("supportFL_Bool", &T::supportFL_Bool);
    t.required("supportFR", &T::supportFR).field("forSupportFR", &T::forSupportFR);
    t.field("backSupportFR", &T::backSupportFR).hidden("supportFR_Bool", &T::supportFR_Bool);
    t.required("supportBL", &T::supportBL).field("forSupportBL", &T::forSupportBL);
    t.field("backSupportBL", &T::backSupportBL).hidden("supportBL_Bool", &T::supportBL_Bool);
    t.required("supportBR", &T::supportBR).field("forSupportBR", &T::forSupportBR);
    t.field("backSupportBR", &T::backSupportBR).hidden("supportBR_Bool", &T::supportBR_Bool);
    t.field("speedRack", &T::speedRack);
    t.field("speedSupport", &T::speedSupport);
}

void CraneControllerTable::describe_lines(Builder& t) {
    // update redraws the boom rope and the four hook ropes every frame, whether or not the crane
    // is switched on, and their renderers and end points are all required. The cylinder halves
    // pisA and pisB are not, since late_update returns when either is unset.
    t.required("cableArrow1", &T::cableArrow1);
    t.required("cableHook1", &T::cableHook1);
    t.required("cableHook2", &T::cableHook2);
    t.required("cableHook3", &T::cableHook3);
    t.required("cableHook4", &T::cableHook4);
    t.required("pointCable_1A", &T::pointCable_1A);
    t.required("pointCable_2A", &T::pointCable_2A);
    t.required("pointHook1A", &T::pointHook1A);
    t.required("pointHook2A", &T::pointHook2A);
    t.required("pointHook1B", &T::pointHook1B);
    t.required("pointHook2B", &T::pointHook2B);
    t.required("pointHook1C", &T::pointHook1C);
    t.required("pointHook2C", &T::pointHook2C);
    t.required("pointHook1D", &T::pointHook1D);
    t.required("pointHook2D", &T::pointHook2D);
}

void CraneControllerTable::describe_flags(Builder& t) {
    // Opposite flags do not exclude each other: with kolindir and kolkaldir both set, button_flags
    // runs down and then up, so a boom at 30 degrees with a 0.2 degree step goes to 29.8 and back
    // to 30, if the limits allow it.
    t.hidden("kolindir", &T::kolindir).hidden("kolkaldir", &T::kolkaldir);
    t.hidden("kabinsag", &T::kabinsag).hidden("kabinsol", &T::kabinsol);
    t.hidden("halatindir", &T::halatindir).hidden("halatkaldir", &T::halatkaldir);
    t.hidden("koluzat", &T::koluzat).hidden("kolkisalt", &T::kolkisalt);
    t.hidden("ayaklarac", &T::ayaklarac).hidden("ayaklarkapat", &T::ayaklarkapat);
    t.hidden("ayakgenislet", &T::ayakgenislet).hidden("ayakdaralt", &T::ayakdaralt);
}

void CraneControllerTable::describe_button_ops(Builder& t) {
    // Each row pairs a press with its release, and the names do not always match, as with
    // koluzatac and koluzaltdur. Until the release comes the flag stays set, and button_flags runs
    // the motion every frame.
    t.op("koluindir", &T::koluindir).op("kolindirdur", &T::kolindirdur);
    t.op("kolukaldir", &T::kolukaldir).op("kolkaldirdur", &T::kolkaldirdur);
    t.op("kabinsagac", &T::kabinsagac).op("kabinsagacdur", &T::kabinsagacdur);
    t.op("kabinsolac", &T::kabinsolac).op("kabinsolacdur", &T::kabinsolacdur);
    t.op("halatindirac", &T::halatindirac).op("halatindiracdur", &T::halatindiracdur);
    t.op("halatkaldirac", &T::halatkaldirac).op("halatkaldiracdur", &T::halatkaldiracdur);
    t.op("koluzatac", &T::koluzatac).op("koluzaltdur", &T::koluzaltdur);
    t.op("kolkisaltac", &T::kolkisaltac).op("kolkisaltdur", &T::kolkisaltdur);
    t.op("ayaklariactir", &T::ayaklariactir).op("ayaklaractirdur", &T::ayaklaractirdur);
    t.op("ayaklarikapattir", &T::ayaklarikapattir).op("ayaklarkapattirdur", &T::ayaklarkapattirdur);
    t.op("ayakgenisac", &T::ayakgenisac).op("ayakgenisacdur", &T::ayakgenisacdur);
    t.op("ayakdaraltkapat", &T::ayakdaraltkapat).op("ayakdaraltkapatdur", &T::ayakdaraltkapatdur);
}

void CraneControllerTable::describe_motion_ops(Builder& t) {
    // Unlike the button operations, one call here moves one frame's worth and sets no hold flag:
    // with speedRotationCrane at 15 and a 0.02 s frame, kabinsagcalistir turns the crane 0.3
    // degrees.
    t.op("kolsistemindir", &T::kolsistemindir).op("kolsistemkaldir", &T::kolsistemkaldir);
    t.op("kolsistemuzat", &T::kolsistemuzat).op("kolsistemkisalt", &T::kolsistemkisalt);
    t.op("kabinsagcalistir", &T::kabinsagcalistir).op("kabinsolcalistir", &T::kabinsolcalistir);
    t.op("halatsistemindir", &T::halatsistemindir).op("halatsistemkaldir", &T::halatsistemkaldir);
    t.op("ayaksistemac", &T::ayaksistemac).op("ayaksistemkapat", &T::ayaksistemkapat);
    t.op("ayaksistemgenislet", &T::ayaksistemgenislet).op("ayaksistemdaralt", &T::ayaksistemdaralt);
    t.op("SoundPitchCraneON", &T::SoundPitchCraneON).op("CheckIsKin", &T::CheckIsKin);
    // These move the boom alone; the composites above that call them add the engine note and the
    // panel read-outs.
    t.op("Arron0UP", &T::Arron0UP).op("Arron0DOWN", &T::Arron0DOWN).op("ArrowFor", &T::ArrowFor);
    t.op("RackFL", &T::RackFL).op("RackFR", &T::RackFR).op("RackBL", &T::RackBL).op("RackBR", &T::RackBR);
    t.op("SupportFL", &T::SupportFL).op("SupportFR", &T::SupportFR);
    t.op("SupportBL", &T::SupportBL).op("SupportBR", &T::SupportBR);
    t.op("OnOffHook", &T::OnOffHook).op("hokac", &T::hokac).op("hokkapat", &T::hokkapat);
    t.op("ArrowCableLine", &T::ArrowCableLine).op("HookCableLine1", &T::HookCableLine1);
    t.op("HookCableLine2", &T::HookCableLine2).op("HookCableLine3", &T::HookCableLine3);
    t.op("HookCableLine4", &T::HookCableLine4);
}

void CraneController::describe(Builder& t) {
    CraneControllerTable::describe_boom(t);
    CraneControllerTable::describe_telescope(t);
    CraneControllerTable::describe_hook(t);
    CraneControllerTable::describe_outriggers(t);
    // Registered by itself because it is declared between speedSupport and cableArrow1, and so
    // falls between the outrigger part and the rope part.
    t.field("onOffCrane_Bool", &T::onOffCrane_Bool);
    CraneControllerTable::describe_lines(t);
    CraneControllerTable::describe_flags(t);
    CraneControllerTable::describe_button_ops(t);
    CraneControllerTable::describe_motion_ops(t);
}

} // namespace game::crane
