#pragma once
// What a scene and its components need of whoever runs them: the clocks, input, preferences, the
// per-scene services and whether creates are held back during a load. The runtime's Engine is the
// one host; the interface keeps core free of every other engine folder.
namespace engine {

class Engine;
class Input;
class Prefs;
class Scene;
struct Time;

class SceneHost {
public:
    virtual ~SceneHost() = default;
    /// The engine behind this host (for components that load scenes or quit).
    virtual Engine& engine() = 0;
    virtual const Time& time() const = 0;
    virtual Input& input() = 0;
    virtual Prefs& prefs() = 0;
    /// Adds the per-scene services to a scene being built.
    virtual void install_services(Scene& scene) = 0;
    /// True while a scene is being built by a load: its components wait to be created.
    virtual bool holding_creates() const = 0;
};

} // namespace engine
