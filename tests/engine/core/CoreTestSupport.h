#pragma once
// A component and a scene service that write down every hook the engine calls on them.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/Harness.h"
#include "engine/core/Scene.h"

namespace core_test {

using Events = std::vector<std::string>;

struct Recorder : engine::Component {
    Recorder(Events& events, std::string name) : events_(events), name_(std::move(name)) {}
    std::function<void(Recorder&)> on_update; ///< extra work in update; it may replace itself

    void on_create() override { note("create"); }
    void on_enable() override { note("enable"); }
    void on_disable() override { note("disable"); }
    void start() override { note("start"); }
    void fixed_update() override { note("fixed"); }
    void update() override {
        note("update");
        if (auto probe = on_update) probe(*this); // a copy, so the probe may replace on_update
    }
    void late_update() override { note("late"); }
    void on_destroy() override { note("destroy"); }
    void note(const std::string& what) { events_.push_back(name_ + "." + what); }

private:
    Events& events_;
    std::string name_;
};

struct ServiceRecorder : engine::SceneService {
    explicit ServiceRecorder(Events& events) : events_(events) {}
    void on_input() override { events_.push_back("service.input"); }
    void on_fixed_step(float) override { events_.push_back("service.fixed"); }
    void on_late_update() override { events_.push_back("service.late"); }
    void on_frame_end() override { events_.push_back("service.end"); }

private:
    Events& events_;
};

/// Makes a scene in code and sets it current.
inline engine::Scene& new_scene(testing_support::Harness& h, const std::string& name = "t") {
    h.engine().set_scene(std::make_unique<engine::Scene>(h.engine(), name));
    return h.scene();
}

/// The events since `from`, then forgets them.
inline Events take(Events& events) { return std::exchange(events, {}); }

} // namespace core_test
