// Searches of a scene by type: creation order, only active ones, and up to date after adds and
// destroys once a type has been searched for.
#include <gtest/gtest.h>

#include "CoreTestSupport.h"

namespace core_test {
namespace {

using namespace engine;

struct Marker : Component {
    explicit Marker(std::string n) : name(std::move(n)) {}
    std::string name;
    std::function<void()> on_gone; ///< runs in on_destroy
    void on_destroy() override {
        if (on_gone) on_gone();
    }
};

// Returns the names in search order and checks on the way that the three kinds of search agree:
// the same count, and the single find giving the first of the list, or null when there is none.
std::vector<std::string> names(const Scene& s) {
    std::vector<std::string> out;
    for (Marker* m : s.components_of<Marker>()) out.push_back(m->name);
    EXPECT_EQ(s.find_components<Marker>().size(), out.size());
    EXPECT_EQ(s.find_component<Marker>(), out.empty() ? nullptr : s.find_components<Marker>().front());
    return out;
}

TEST(FindByType, FollowsAddsDestroysAndActivity) {
    testing_support::Harness h;
    Scene& s = new_scene(h);
    s.create_object("A").add_component<Marker>("a");
    SceneObject& b = s.create_object("B");
    b.add_component<Marker>("b");
    // Searches before C is added, so the next call tests a type that has already been looked up.
    EXPECT_EQ(names(s), (std::vector<std::string>{"a", "b"}));
    s.create_object("C").add_component<Marker>("c");
    b.set_active(false);
    EXPECT_EQ(names(s), (std::vector<std::string>{"a", "c"})) << "added after the first search; inactive left out";
    b.set_active(true);
    s.destroy(*s.find("A"));
    // A destroy takes effect at the end of a frame, so A would still be found without this step.
    h.step();
    EXPECT_EQ(names(s), (std::vector<std::string>{"b", "c"}));
}

TEST(FindByType, ASceneClosingMaySearchFromItsDestroys) {
    // The counters live outside the inner scope because the markers update them while the harness
    // is being torn down.
    int searches = 0, found = 0;
    {
        testing_support::Harness h;
        Scene& s = new_scene(h);
        for (int i = 0; i < 3; ++i) {
            auto& m = s.create_object("M" + std::to_string(i)).add_component<Marker>("m");
            m.on_gone = [&s, &searches, &found] {
                ++searches;
                // Adds one for each marker a search still returns, so a total of 0 means that all
                // three searches came back empty.
                for (Marker* other : s.components_of<Marker>()) found += other != nullptr;
            };
        }
        EXPECT_EQ(names(s).size(), 3u);
    }
    EXPECT_EQ(searches, 3);
    EXPECT_EQ(found, 0) << "what is being destroyed is not found (and nothing freed is read)";
}

} // namespace
} // namespace core_test
