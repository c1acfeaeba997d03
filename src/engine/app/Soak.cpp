/*
 * Plays the current scene with random input and stops at the first body found broken. soak() reads
 * the arguments, then for each frame lets a Soaker change keys, axes and buttons, steps the runner
 * once and passes the bodies to fault_of(). The choices come from one generator seeded by the
 * script, so adding, removing or reordering a draw changes what an existing seed plays. The button
 * list and the floor belong to one scene and are worked out again when the engine's scene changes.
 */
#include "engine/app/Soak.h"

#include <btBulletDynamicsCommon.h>
#include <charconv>
#include <cmath>
#include <random>

#include "engine/app/ScenarioCommands.h"
#include "engine/app/ScenarioRunner.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/ButtonPresser.h"
#include "engine/ui/Button.h"

namespace engine {
namespace {

using Args = std::vector<std::string>;

constexpr float kMaxSpeed = 300.0f;      ///< faster than anything in a yard can go, m/s
constexpr float kMaxDistance = 1e5f;     ///< further from the origin than any scene reaches, m
constexpr float kBelowWorld = 10.0f;     ///< this far under the lowest static collider is lost, m
constexpr float kNoFloor = -1e4f;        ///< the floor of a scene without static colliders, m

/// Top of nothing: the lowest point of every static collider of the scene.
float world_floor(Scene& scene) {
    PhysicsWorld* world = PhysicsWorld::of(scene);
    if (!world) return kNoFloor;
    float floor = INFINITY;
    const auto& objects = world->bullet().getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) {
        if (!objects[i]->isStaticObject()) continue;
        btVector3 lo, hi;
        objects[i]->getCollisionShape()->getAabb(objects[i]->getWorldTransform(), lo, hi);
        // With lowest points at 0 and -2 the floor becomes -2, and the function returns -12 after
        // the margin. If no static collider is found it stays infinite and kNoFloor is returned.
        floor = std::min(floor, float(lo.y()));
    }
    return std::isfinite(floor) ? floor - kBelowWorld : kNoFloor;
}

/// Why `body` is broken, or empty.
std::string fault_of(const RigidBody& body, float floor) {
    const vec3 p = body.node().position(), v = body.velocity();
    const std::string name = body.object().name();
    // Has to come before the limits below: comparisons with NaN are false, so a NaN pose would
    // pass them all.
    if (!std::isfinite(glm::length(p)) || !std::isfinite(glm::length(v))) return name + " has a NaN or infinite pose or velocity";
    if (glm::length(v) > kMaxSpeed) return name + " moves at " + std::to_string(glm::length(v)) + " m/s";
    if (glm::length(p) > kMaxDistance) return name + " is " + std::to_string(glm::length(p)) + " m away";
    if (p.y < floor) return name + " fell below the world (y " + std::to_string(p.y) + ")";
    return "";
}

struct Soaker {
    ScenarioRunner& r;
    std::mt19937 random;
    std::vector<const Binding*> bindings;
    std::vector<KeyCode> held;

    bool chance(float p) { return std::uniform_real_distribution<float>(0, 1)(random) < p; }
    // An index from 0 to n - 1; n must be at least 1, so callers check for an empty list first.
    int pick(std::size_t n) { return std::uniform_int_distribution<int>(0, int(n) - 1)(random); }

    void find_buttons(Scene& scene) {
        // The list holds pointers into the buttons' own binding lists, so it has to be rebuilt for
        // a new scene.
        bindings.clear();
        for (Button* b : scene.components_of<Button>())
            for (const BindingList* list : {&b->onPress, &b->onClick})
                for (const Binding& call : list->calls)
                    if (call.get()) bindings.push_back(&call);
    }
    void keys() {
        if (chance(0.2f)) {
            // pick() gives 0 to Count - 2 here, so the key runs from 1 to Count - 1 and value 0 is
            // never drawn.
            const KeyCode k = static_cast<KeyCode>(1 + pick(static_cast<std::size_t>(KeyCode::Count) - 1));
            r.engine().input().set_key(k, true);
            held.push_back(k);
        }
        // Releases are likelier than presses, which keeps the number of held keys low. A key
        // pressed just above can be let go here before any frame has run.
        if (!held.empty() && chance(0.25f)) {
            const int i = pick(held.size());
            r.engine().input().set_key(held[i], false);
            held.erase(held.begin() + i);
        }
    }
    void axes() {
        // Each axis changes in about 5% of frames: 3.5% get a value from -1 to 1 and 1.5% get NaN,
        // which soak() also passes for both axes at its end.
        for (const char* axis : {"Vertical", "Horizontal"})
            if (chance(0.05f)) r.engine().input().override_axis(axis, chance(0.3f) ? NAN : std::uniform_real_distribution<float>(-1, 1)(random));
    }
    void button(Scene& scene) {
        if (bindings.empty() || !chance(0.05f)) return;
        const Binding& call = *bindings[pick(bindings.size())];
        for (const auto& s : scene.services())
            if (auto* p = dynamic_cast<ButtonPresser*>(s.get()); p && call.get()) {
                // The target is asked for again before each use, since the press itself may have
                // changed what the binding reaches. Both halves come before the next frame.
                p->press_button(*call.get(), *call.operation, true, &call.arg);
                p->press_button(*call.get(), *call.operation, false, &call.arg);
            }
    }
};

bool read_count(const std::string& text, unsigned long& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The whole text must be used up: "12x" stops at the x and fails, as do an empty text, a minus
    // sign and a number too large for the type.
    return ec == std::errc() && end == text.data() + text.size();
}

bool soak(ScenarioRunner& r, const Args& args, std::string& error) {
    unsigned long frames = 0, seed = 0;
    if (args.size() != 2 || !read_count(args[0], frames) || !read_count(args[1], seed) || frames > 10'000'000)
        return error = "usage: soak FRAMES SEED (whole numbers; at most 10000000 frames)", false;
    if (!need_scene(r, error)) return false;
    // Only the low 32 bits of the seed reach the generator, while the error message prints the
    // seed as given.
    Soaker s{r, std::mt19937(static_cast<std::uint32_t>(seed)), {}, {}};
    Scene* scene = nullptr;
    float floor = kNoFloor;
    for (unsigned long frame = 1; frame <= frames && !r.engine().quit_requested(); ++frame) {
        // Starts out null, so the first turn prepares the scene too. The extra step below is not
        // counted in frame.
        if (r.engine().scene() != scene) {
            scene = r.engine().scene();
            s.find_buttons(*scene);
            r.step(1); // the new scene's colliders join the world in its first step
            floor = world_floor(*scene);
        }
        s.keys();
        s.axes();
        s.button(*scene);
        r.step(1);
        // The step may have switched scenes; the floor and pointer at hand are then out of date,
        // so checking waits until the next turn has prepared the new one.
        if (r.engine().scene() != scene) continue;
        for (RigidBody* body : scene->components_of<RigidBody>())
            if (std::string fault = fault_of(*body, floor); !fault.empty())
                return error = "soak seed " + std::to_string(seed) + " frame " + std::to_string(frame) + ": " + fault, false;
    }
    // Leaves no random key or axis value behind for the script lines that follow.
    r.engine().input().release_all();
    for (const char* axis : {"Vertical", "Horizontal"}) r.engine().input().override_axis(axis, NAN);
    return true;
}

} // namespace

void add_soak_command(ScenarioRunner& r) { r.set_command("soak", soak); }

} // namespace engine
