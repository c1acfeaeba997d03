#pragma once
// Start-up work that needs no GL context, begun before the window opens.
#include <future>
#include <system_error>

namespace engine::gl {

/// Runs `make` on a thread of its own; where no thread can be had, when its result is first
/// asked for.
template <class Make> auto in_background(Make make) {
    try {
        return std::async(std::launch::async, make);
    } catch (const std::system_error&) {
        return std::async(std::launch::deferred, make);
    }
}

} // namespace engine::gl
