/*
 * Runs the parking level frame by frame: update() looks at the six trigger flags, which
 * set_parking_spot() fills, and either resets the parking state or advances it. Arrival starts a
 * delayed finish check, and leaving cancels it by name. FinisheD and finishShown together mean the
 * level is won, which blocks later collisions and time failure. A loss goes through stop_level(),
 * which cancels the check and disables the component. start() has to run before sounds can play,
 * since it creates the audio source.
 */
#include "game/progress/ParkingManager.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/runtime/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "game/progress/PrefKeys.h"

namespace game::progress {

namespace {

constexpr engine::Color kNotParked{1, 1, 1, 1};
constexpr engine::Color kParked{0, 1, 0, 1};
// Starting and cancelling the finish check both go by this name. If the two differed, a check
// would outlive the vehicle's departure.
constexpr const char* kFinishCheck = "CheckTimeToFinisheD";

// This helper and the two below skip a handle that no longer resolves, so callers need no null
// checks of their own.
void show(const engine::Weak<engine::SceneObject>& o, bool on) {
    if (engine::SceneObject* obj = o.get()) obj->set_active(on);
}

void show_text_object(const engine::Weak<engine::Text>& t, bool on) {
    if (engine::Text* text = t.get()) text->object().set_active(on);
}

void paint(const engine::Weak<engine::MeshRenderer>& r, engine::Color c) {
    if (engine::MeshRenderer* mesh = r.get()) mesh->material().color = c;
}

} // namespace

void ParkingManager::start() { start_routine("start", start_routine_steps()); }

engine::Routine ParkingManager::start_routine_steps() {
    show(TimeDownMenu, timeLimit);
    // The same reset as in not_parked(), so the countdown has a valid end even if the vehicle is
    // parked in the first update.
    endTime = static_cast<float>(time().now) + kParkSeconds;
    if (engine::Text* t = CountDownText.get()) t->text = "3";
    auto& source = object().add_component<engine::AudioSource>();
    source.spatialBlend = 0.0f;
    source.playOnAwake = false;
    source.loop = false;
    As = &source;
    // Nothing follows this wait; the co_await is what makes the function a coroutine, and the
    // setup above does not depend on the delay.
    co_await engine::wait_seconds(0.03);
}

void ParkingManager::update() {
    // FinisheD is set by the finish routine once the parking time has passed. From then on the
    // marking, the countdown digit and the level clock keep their last state.
    if (FinisheD) return;
    if (parked()) parked_frame();
    else not_parked();
    // The level clock runs whether or not the vehicle is parked, so time can still run out during
    // the parking wait.
    if (timeLimit && !finishShown) TimeDown();
}

void ParkingManager::not_parked() {
    // One trigger becoming free is enough to get here. The pending check is cancelled, so coming
    // back starts a full new wait instead of continuing the old one.
    stop_routines(kFinishCheck);
    isFinish = false;
    show(TimerCountMen, false);
    // Pushed ahead in each unparked frame, so on arrival the countdown starts from about
    // kParkSeconds without any extra bookkeeping.
    endTime = static_cast<float>(time().now) + kParkSeconds;
    if (engine::Text* t = CountDownText.get()) t->text = "3";
    paint(ParkRenderer, kNotParked);
}

// The finish check that counts is the one started as the vehicle arrived: a check started in a
// later parked frame fires after it has paid (Score) or been cancelled with it, so one is started
// per arrival.
void ParkingManager::parked_frame() {
    // isFinish still holds the previous frame's state here, which is how an arrival is recognised;
    // it must be set only after this test. The routine reads it again after its wait.
    if (!isFinish) start_routine(kFinishCheck, CheckTimeToFinisheD());
    isFinish = true;
    paint(ParkRenderer, kParked);
    if (!canLoadinnn) return;
    show(TimerCountMen, true);
    show_text_object(CountDownText, true);
    // The cast below drops the fraction: 3.9 s left shows "3" and 0.4 s shows "0". The lower bound
    // keeps a late frame from showing a negative number.
    const float left = std::max(0.0f, endTime - static_cast<float>(time().now));
    if (engine::Text* t = CountDownText.get()) t->text = std::to_string(static_cast<long>(left));
}

void ParkingManager::finishx() {
    finishShown = true;
    show(FinishMenu, true);
    hide_countdowns();
}

void ParkingManager::levelbasarili() {
    // Stored before the load, because LevelLoader reads this index when the scene starts again.
    keys::TruckLevelID.add(prefs(), 1);
    engine().load_scene(scene().name());
}

void ParkingManager::hide_countdowns() {
    show(TimerCountMen, false);
    show_text_object(CountDownText, false);
}

void ParkingManager::play(const engine::AudioClip& clip) {
    // Empty until start() has made the source; a sound asked for before that is dropped.
    engine::AudioSource* source = As.get();
    if (!source) return;
    source->clip = clip;
    source->play();
}

void ParkingManager::set_parking_spot(kits::driving::ParkingSpot spot, bool occupied) {
    using kits::driving::ParkingSpot;
    // The enum value is used as an index, so value 4 sets tFront. Reordering either side without
    // the other would set the wrong flags.
    bool* flags[] = {&t0, &t1, &t2, &t3, &tFront, &tBack}; // in ParkingSpot order
    *flags[static_cast<int>(spot)] = occupied;
}

// A lost level counts no more: the stopped truck can still be bumped by the cones it scattered.
// Nor does a won one, which no fourth collision may lose behind its finish panel.
int ParkingManager::add_collision() {
    // 0 means the bump was ignored, since a counted one returns at least 1 when the count starts
    // at 0. enabled() turns false in stop_level().
    if (!enabled() || won()) return 0;
    ++CollisionCount;
    if (engine::Text* t = CollistionCountText.get()) t->text = std::to_string(CollisionCount);
    if (engine::AudioSource* alarm = AlarmSound.get()) alarm->play();
    return CollisionCount;
}

// Does not look at CollisionCount itself; the caller decides when there have been too many.
void ParkingManager::fail_on_collisions() {
    show(FailedMenu, true);
    show(Controller, false);
    stop_level();
}

// A lost level is over: no finish check may pay for it afterwards and the tick rests.
void ParkingManager::stop_level() {
    stop_routines(kFinishCheck);
    // Stops more than the tick: add_collision() tests enabled(), so later bumps go uncounted.
    set_enabled(false);
}

void ParkingManager::describe(engine::TypeBuilder<ParkingManager>& t) {
    t.field("t1", &ParkingManager::t1).field("t2", &ParkingManager::t2).field("t3", &ParkingManager::t3);
    t.field("t0", &ParkingManager::t0);
    t.field("tFront", &ParkingManager::tFront).field("tBack", &ParkingManager::tBack);
    t.field("FinishMenu", &ParkingManager::FinishMenu);
    t.field("TimerCountMen", &ParkingManager::TimerCountMen);
    t.field("Controller", &ParkingManager::Controller);
    t.field("FailedMenu", &ParkingManager::FailedMenu);
    t.field("CollisionScore0", &ParkingManager::CollisionScore0);
    t.field("CollisionScore1", &ParkingManager::CollisionScore1);
    t.field("CollisionScore2", &ParkingManager::CollisionScore2);
    t.field("CollisionScore3", &ParkingManager::CollisionScore3);
    t.hidden("isFinish", &ParkingManager::isFinish);
    t.hidden("FinisheD", &ParkingManager::FinisheD);
    t.hidden("finishShown", &ParkingManager::finishShown);
    t.hidden("Score", &ParkingManager::Score);
    t.hidden("canLoadinnn", &ParkingManager::canLoadinnn);
    t.hidden("endTime", &ParkingManager::endTime);
    t.field("CountDownText", &ParkingManager::CountDownText);
    t.field("CollistionCountText", &ParkingManager::CollistionCountText);
    t.field("FinishScoreText", &ParkingManager::FinishScoreText);
    t.field("CollisionCount", &ParkingManager::CollisionCount);
    t.field("ParkRenderer", &ParkingManager::ParkRenderer);
    t.field("Helper", &ParkingManager::Helper);
    t.field("AlarmSound", &ParkingManager::AlarmSound);
    t.field("star1", &ParkingManager::star1).field("star2", &ParkingManager::star2).field("star3", &ParkingManager::star3);
    t.field("clipSucces", &ParkingManager::clipSucces);
    t.field("clipLost", &ParkingManager::clipLost);
    t.hidden("As", &ParkingManager::As);
    t.field("timeLimit", &ParkingManager::timeLimit);
    t.field("TimeDownMenu", &ParkingManager::TimeDownMenu);
    t.field("bestTime", &ParkingManager::bestTime);
    t.field("currentTime", &ParkingManager::currentTime);
    t.field("_text", &ParkingManager::_text);
    t.field("seconds", &ParkingManager::seconds);
    t.field("minutes", &ParkingManager::minutes);
    t.op("finishx", &ParkingManager::finishx);
    t.op("levelbasarili", &ParkingManager::levelbasarili);
    t.op("TimeDown", &ParkingManager::TimeDown);
    t.op("TimeFailed", &ParkingManager::TimeFailed);
}

} // namespace game::progress
