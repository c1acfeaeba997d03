#pragma once
// Loads the OpenGL driver ahead of the window: Mesa's GLX library and its rasteriser driver, which
// brings the LLVM library (tens of milliseconds of relocations and page faults), on a thread of
// its own while the game loads its first scene. The window's GL context then finds them loaded.
// (Started once the audio device is open: libraries load one at a time, so a load of the
// main thread's would wait for this one.) Where the files are not there (another driver, another layout), nothing is
// loaded and the window loads what it needs as before.
#include <future>

namespace engine {

class DriverWarmUp {
public:
    /// Starts loading.
    DriverWarmUp();
    /// Waits for the load (a library is never unloaded while another thread still loads it).
    ~DriverWarmUp() { wait(); }
    DriverWarmUp(const DriverWarmUp&) = delete;
    DriverWarmUp& operator=(const DriverWarmUp&) = delete;

    /// Waits until the load is done.
    void wait();

private:
    std::future<void> loading_;
};

} // namespace engine
