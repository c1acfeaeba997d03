#include "common/Harness.h"

#include <random>

#include "engine/prefs/Prefs.h"

namespace testing_support {

Harness::Harness() {
    std::random_device rd;
    temp_ = std::filesystem::temp_directory_path() / ("boomyard-test-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(temp_);
    engine_.set_prefs(std::make_unique<engine::Prefs>(engine::Prefs::open(temp_)));
}

Harness::~Harness() {
    std::error_code ec;
    std::filesystem::remove_all(temp_, ec);
}

void Harness::step(int n) {
    for (int i = 0; i < n; ++i) engine_.frame(frame_time_);
}

void Harness::tap(engine::KeyCode k) {
    hold(k);
    step();
    release(k);
}

} // namespace testing_support
