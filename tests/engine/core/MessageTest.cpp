// A message sent to the root of a hierarchy reaches the topmost object that has components;
// objects that only group others (a level's root in a scene of several levels) are passed over.
#include <gtest/gtest.h>

#include "CoreTestSupport.h"

namespace core_test {
namespace {

using namespace engine;

struct Receiver : Component {
    int taken = 0;
    bool on_message(std::string_view name, const MessageArg&) override { return name == "Ping" && ++taken; }
};

TEST(Message, GoesToTheTopmostObjectWithComponents) {
    testing_support::Harness h;
    Scene& s = new_scene(h);
    SceneObject& level = s.create_object("Level");                       // grouping only
    SceneObject& trailer = s.create_object("Trailer", &level.node());
    auto& receiver = trailer.add_component<Receiver>();
    SceneObject& body = s.create_object("Body", &trailer.node());
    SceneObject& point = s.create_object("Point", &body.node());
    auto& inner = point.add_component<Receiver>();
    EXPECT_TRUE(s.send_message_to_root(point.node(), "Ping"));
    EXPECT_EQ(receiver.taken, 1) << "the trailer, under its level's grouping root";
    EXPECT_EQ(inner.taken, 0) << "only the root's components";
    EXPECT_TRUE(s.send_message_to_root(trailer.node(), "Ping")) << "from the root itself";
    EXPECT_FALSE(s.send_message_to_root(level.node(), "Ping")) << "a grouping object alone: no receiver";
    EXPECT_FALSE(s.send_message_to_root(point.node(), "Other")) << "not taken";
}

} // namespace
} // namespace core_test
