// How the kit's vehicles drive as their prefabs ship them, on the keys: the pull from standstill,
// the top speed and how soon it comes, coasting and braking from it, and the reverse pace.
#include <cstdio>

#include "kits/vehicle/VehicleTrailer.h"
#include "kits/vehicle/VehicleYard.h"

namespace vehicle_test {
namespace {

struct Figures {
    float to_50 = -1;       ///< s from standstill to 50 km/h, -1 when never
    float to_95 = -1;       ///< s to 95 % of the top speed
    float top = 0;          ///< m/s after 30 s of full throttle
    float coast = 0;        ///< m rolled from the top speed to 1 m/s off the pedals
    float brake = 0;        ///< m from the top speed to a stop on S
    float reverse = 0;      ///< m/s after 6 s of S from standstill
};

struct Feel : Yard {
    explicit Feel(const char* prefab, bool trailer)
        : Yard(trailer ? Yard::trailer() : "", "{}", prefab) {
        if (!trailer) return;
        scene().send_message_to_root(scene().find("Trailer/CouplingPoint")->node(), "AttachTrailer",
                                     engine::Weak<engine::Component>(truck));
    }
    /// Full throttle for 30 s from standstill: the pull and the top speed.
    void pull(Figures& f) {
        std::vector<float> trace;
        hold(KeyCode::W);
        for (int i = 0; i < 30 * 60; ++i) {
            step();
            trace.push_back(speed());
        }
        f.top = trace.back();
        for (std::size_t i = 0; i < trace.size(); ++i) {
            if (f.to_50 < 0 && trace[i] >= 50 / 3.6f) f.to_50 = (i + 1) / 60.0f;
            if (f.to_95 < 0 && trace[i] >= 0.95f * f.top) f.to_95 = (i + 1) / 60.0f;
        }
        release(KeyCode::W);
    }
    /// Frames until the speed is under `v` (at most `limit` s); the distance covered, m.
    float roll_to(float v, float limit) {
        vec3 from = position();
        for (int i = 0; i < limit * 60 && speed() > v; ++i) step();
        return glm::distance(from, position());
    }
};

TEST(VehicleFeel, PullTopSpeedCoastingBrakingAndReverse) {
    struct Case {
        const char* prefab;
        bool trailer;
        float to_50_max, top_min, top_max, to_95_max, coast_min, coast_max, brake_max, reverse_min, reverse_max;
    } cases[] = {
        {"cargo_truck", false, 5.0f, 21.0f, 22.2f, 8.0f, 180.0f, 330.0f, 52.0f, 3.8f, 4.8f},
        {"cargo_truck", true, 7.5f, 20.5f, 22.2f, 12.0f, 220.0f, 420.0f, 47.0f, 3.8f, 4.8f}, // its trailer brakes too
        {"dump_truck", false, 6.5f, 16.3f, 17.2f, 9.0f, 120.0f, 240.0f, 35.0f, 3.3f, 4.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.prefab) + (c.trailer ? " with its trailer" : ""));
        Figures f;
        Feel run(c.prefab, c.trailer);
        run.pull(f);
        run.hold(KeyCode::S);
        f.brake = run.roll_to(0.05f, 30);
        run.seconds(6);
        f.reverse = -run.speed();
        run.release(KeyCode::S);
        run.roll_to(0.05f, 10);
        run.pull(f);
        f.coast = run.roll_to(1.0f, 90);
        std::printf("%s%s: 0-50 km/h %.1f s, 95 %% of top %.1f s, top %.2f m/s, coast %.0f m, brake %.1f m, reverse %.2f m/s\n",
                    c.prefab, c.trailer ? "+trailer" : "", f.to_50, f.to_95, f.top, f.coast, f.brake, f.reverse);
        EXPECT_GT(f.to_50, 0.0f);
        EXPECT_LT(f.to_50, c.to_50_max);
        EXPECT_GT(f.top, c.top_min);
        EXPECT_LT(f.top, c.top_max);
        EXPECT_LT(f.to_95, c.to_95_max);
        EXPECT_GT(f.coast, c.coast_min) << "rolls on when let go";
        EXPECT_LT(f.coast, c.coast_max);
        EXPECT_LT(f.brake, c.brake_max);
        EXPECT_GT(f.reverse, c.reverse_min);
        EXPECT_LT(f.reverse, c.reverse_max) << "backs up at a manoeuvring pace";
        EXPECT_GT(run.body->node().up().y, 0.99f);
    }
}

} // namespace
} // namespace vehicle_test
