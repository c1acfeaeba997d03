#pragma once
// Work handed to a thread of its own (start-up work begun while the window opens).
#include <future>
#include <system_error>

namespace engine {

/// Runs `make` on a thread of its own; where no thread can be had, when its result is first
/// asked for.
template <class Make> auto in_background(Make make) {
    try {
        return std::async(std::launch::async, make);
    } catch (const std::system_error&) {
        return std::async(std::launch::deferred, make);
    }
}

} // namespace engine
