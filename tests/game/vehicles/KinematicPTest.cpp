#include "game/vehicles/KinematicP.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "common/Harness.h"
#include "engine/core/Scene.h"

namespace {

using engine::quat;
using engine::vec3;
using game::vehicles::KinematicP;

// A luffing cylinder: the barrel sits on the chassis, the rod end on a boom that the test swings.
struct Cylinder {
    testing_support::Harness h;
    engine::Node* boom = nullptr;
    engine::Node* barrel = nullptr;
    engine::Node* rod = nullptr;
    KinematicP* link = nullptr;

    Cylinder() {
        auto s = std::make_unique<engine::Scene>(h.engine(), "cylinder");
        auto& chassis = s->create_object("Chassis");
        chassis.node().set_rotation(engine::euler(0, 40, 0));
        barrel = &s->create_object("Barrel", &chassis.node()).node();
        barrel->set_local_position({0, 0.5f, -1});
        barrel->set_local_rotation(engine::euler(0, 0, 30)); // a rolled barrel must keep its roll
        boom = &s->create_object("Boom", &chassis.node()).node();
        boom->set_local_position({0, 1, -2});
        rod = &s->create_object("Rod", boom).node();
        rod->set_local_position({0, 0, 3});
        auto& obj = s->create_object("Link");
        link = &obj.add_component<KinematicP>();
        link->Stan_1 = barrel;
        link->Stan_2 = rod;
        h.engine().set_scene(std::move(s));
    }
};

void expect_facing(const engine::Node& from, const engine::Node& to) {
    vec3 dir = glm::normalize(to.position() - from.position());
    EXPECT_NEAR(glm::dot(from.forward(), dir), 1.0f, 1e-5f) << from.object().name();
}

TEST(KinematicP, EndsFaceEachOtherAfterEveryFrameOfMotion) {
    Cylinder c;
    for (float luff : {0.0f, -20.0f, -45.0f, 10.0f}) {
        c.boom->set_local_euler({luff, 0, 0});
        c.h.step();
        expect_facing(*c.barrel, *c.rod);
        expect_facing(*c.rod, *c.barrel);
        EXPECT_NEAR(glm::dot(c.barrel->forward(), c.rod->forward()), -1.0f, 1e-5f);
    }
}

TEST(KinematicP, EachEndKeepsItsRollFromFrameToFrame) {
    Cylinder c;
    c.h.step();
    vec3 up_before = c.barrel->up();
    c.boom->set_local_euler({-5, 0, 0});
    c.h.step();
    // A small swing tilts the barrel a little; it does not snap its up back to world up.
    EXPECT_GT(glm::dot(c.barrel->up(), up_before), 0.99f);
    EXPECT_LT(glm::dot(c.barrel->up(), vec3(0, 1, 0)), 0.95f);
}

TEST(KinematicP, AMissingEndTurnsNeither) {
    { // never set
        Cylinder c;
        c.link->Stan_1 = nullptr;
        quat barrel0 = c.barrel->rotation(), rod0 = c.rod->rotation();
        c.h.step(2);
        EXPECT_EQ(c.barrel->rotation(), barrel0);
        EXPECT_EQ(c.rod->rotation(), rod0);
    }
    { // destroyed while the scene runs (the destroy takes effect at the end of the frame)
        Cylinder c;
        c.h.scene().destroy(c.rod->object());
        c.h.step();
        quat barrel0 = c.barrel->rotation();
        c.boom->set_local_euler({-30, 0, 0});
        c.h.step(2);
        EXPECT_EQ(c.barrel->rotation(), barrel0);
    }
}

TEST(KinematicP, OnlyRotationsChange) {
    Cylinder c;
    vec3 barrel0 = c.barrel->position(), rod0 = c.rod->position();
    c.h.step();
    EXPECT_NEAR(glm::distance(c.barrel->position(), barrel0), 0.0f, 1e-6f);
    EXPECT_NEAR(glm::distance(c.rod->position(), rod0), 0.0f, 1e-6f);
}

} // namespace
