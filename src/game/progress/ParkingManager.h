#pragma once
// The level manager of the game scene (its object is tagged "Manager"). It watches the parking
// area's six triggers and, once the vehicle has stood in it for 4 seconds, pays the reward by the
// collision count, writes stars, best time and statistics and unlocks the next level; it runs the
// optional level countdown and fails the level when it runs out; a delivery zone's finishx shows
// the finish panel. The driving framework's triggers and obstacles reach it as a DrivingLevel.
#include <cstdint>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Registry.h"
#include "kits/driving/DrivingLevel.h"

namespace engine {
class AudioSource;
class MeshRenderer;
class Text;
} // namespace engine

namespace game::progress {

class ParkingManager : public engine::Component, public kits::driving::DrivingLevel {
public:
    static constexpr float kParkSeconds = 4.0f; ///< the vehicle stands parked this long to finish, s

    bool t1 = false, t2 = false, t3 = false, t0 = false; ///< corner triggers 2, 3, 4 and 1 occupied
    bool tFront = false, tBack = false;                  ///< front and back triggers occupied
    engine::Weak<engine::SceneObject> FinishMenu;        ///< the finish panel
    engine::Weak<engine::SceneObject> TimerCountMen;     ///< the parking countdown panel
    engine::Weak<engine::SceneObject> Controller;        ///< the on-screen driving controls
    engine::Weak<engine::SceneObject> FailedMenu;        ///< the fail panel
    std::int32_t CollisionScore0 = 3;                    ///< reward of a parking finish without collisions, money
    std::int32_t CollisionScore1 = 2;                    ///< ... with one collision, money
    std::int32_t CollisionScore2 = 1;                    ///< ... with two, money
    std::int32_t CollisionScore3 = 0;                    ///< ... with three, money
private:
    bool isFinish = false;                               ///< parked in this frame
    bool FinisheD = false;                               ///< finished by the finish routine: the tick rests
    bool Score = false;                                  ///< paid out: later finish checks do nothing
    bool finishShown = false;                            ///< a delivery showed the finish panel: the countdown rests
    bool canLoadinnn = true;                             ///< show the parking countdown while parked
    float endTime = 0.0f;                                ///< engine time the parking countdown reaches 0, s
public:
    engine::Weak<engine::Text> CountDownText;            ///< the parking countdown digit
    engine::Weak<engine::Text> CollistionCountText;      ///< collision count
    engine::Weak<engine::Text> FinishScoreText;          ///< the reward on the finish panel
    int CollisionCount = 0;                              ///< collisions in this level
    engine::Weak<engine::MeshRenderer> ParkRenderer;     ///< parking marking: white, green while parked
    engine::Weak<engine::SceneObject> Helper;            ///< help overlay (Success.ActiveHelper)
    engine::Weak<engine::AudioSource> AlarmSound;        ///< collision alarm
    engine::Weak<engine::SceneObject> star1, star2, star3; ///< one-, two- and three-star images
    engine::AudioClip clipSucces;                        ///< finish sound
    engine::AudioClip clipLost;                          ///< lost sound
private:
    engine::Weak<engine::AudioSource> As;                ///< the manager's own sound player, made at start
public:
    bool timeLimit = false;                              ///< the level has a countdown
    engine::Weak<engine::SceneObject> TimeDownMenu;      ///< the countdown panel
    engine::Weak<engine::Text> bestTime;                 ///< best-time line of the finish panel
    engine::Weak<engine::Text> currentTime;              ///< this run's time line of the finish panel
    engine::Weak<engine::Text> _text;                    ///< the countdown read-out
    float seconds = 59.0f;                               ///< countdown: seconds left in this minute
    float minutes = 0.0f;                                ///< countdown: whole minutes left

    void start() override;
    void update() override;

    /// The finish routine: 4 s after the vehicle parked, rewards, stars, best time, unlock.
    engine::Routine CheckTimeToFinisheD();
    /// A delivery zone reached its target: shows the finish panel and stops the countdown; a won
    /// level can no longer fail.
    void finishx();
    /// Next level without reward: "TruckLevelID" + 1, reload.
    void levelbasarili();
    /// One step of the level countdown.
    void TimeDown();
    /// The countdown ran out: lost sound, fail panel, the manager stops; nothing once the level is won.
    void TimeFailed();
    /// "Best Time : mm:ss" of this level, written into `out` (its room kept).
    void ReadBestTime(std::string& out) const;
    /// "CurrentTime : mm:ss" of the countdown now, written into `out` (its room kept).
    void ReadCurrentTIme(std::string& out) const;

    // The driving framework's view of the level.
    void set_parking_spot(kits::driving::ParkingSpot spot, bool occupied) override;
    int add_collision() override;
    void fail_on_collisions() override;
    void fail_on_time() override { TimeFailed(); }

    static void describe(engine::TypeBuilder<ParkingManager>& t);

private:
    engine::Routine start_routine_steps();
    bool parked() const { return t0 && t1 && t2 && t3 && tFront && tBack; }
    bool won() const { return FinisheD || finishShown; }
    void not_parked();
    void parked_frame();
    void pay(std::int32_t reward, const char* prefix, const engine::Weak<engine::SceneObject>& stars, int starCount);
    void keep_best_time(int level);
    void stop_vehicle();
    void unlock(int level);
    void show_finish_panel();
    void hide_countdowns();
    void play(const engine::AudioClip& clip);
    void stop_level();
};

} // namespace game::progress
