/*
 * Runs coroutines for components, each from its start to its first wait and then from wait to
 * wait. A wait stores its kind, deadline, frame and pass in the promise, and the resume passes
 * compare these with the clock to pick who is due. Stopping only marks an entry; sweep() destroys
 * the frames once no routine is running.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {

void WaitAwaiter::await_suspend(Routine::Handle h) noexcept {
    auto& p = h.promise();
    const RoutineScheduler& s = *p.scheduler;
    p.wait = kind;
    p.frame = s.time().frame;
    p.pass = s.pass();
    p.deadline = s.time().now + seconds;
}

RoutineScheduler::~RoutineScheduler() {
    for (auto& e : entries_) e.handle.destroy();
}

void RoutineScheduler::start(Component& owner, std::string_view name, Routine routine) {
    Routine::Handle h = routine.release();
    if (!h) return;
    h.promise().scheduler = this;
    entries_.push_back({&owner, free_blocks::String(name), h});
    run(entries_.size() - 1);
    sweep();
}

void RoutineScheduler::run(std::size_t index) {
    // The handle is copied out because the routine may start others, which can grow entries_ and
    // move its elements.
    Routine::Handle h = entries_[index].handle;
    h.promise().wait = WaitKind::None;
    ++running_;
    h.resume();
    --running_;
}

void RoutineScheduler::stop(const Component& owner, std::string_view name) {
    for (auto& e : entries_)
        if (e.owner == &owner && e.name == name) e.stopped = true;
    sweep();
}

void RoutineScheduler::stop_all(const Component& owner) {
    for (auto& e : entries_)
        if (e.owner == &owner) e.stopped = true;
    sweep();
}

void RoutineScheduler::resume_where(WaitKind kind) {
    ++pass_;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        if (e.stopped || e.handle.done()) continue;
        const auto& p = e.handle.promise();
        // A routine started during this pass is appended and still reached by the loop; its wait
        // for the end of the frame must hold until the next pass.
        if (p.pass == pass_) continue;
        // wait_seconds(0) also holds until a later frame, as its deadline alone would already be
        // met.
        bool later_frame = time_.frame > p.frame;
        bool due = false;
        if (kind == WaitKind::EndOfFrame) due = p.wait == WaitKind::EndOfFrame;
        else if (p.wait == WaitKind::Frame) due = later_frame;
        // The small tolerance keeps sums of frame times that should equal the deadline from
        // missing it by a rounding error.
        else if (p.wait == WaitKind::Seconds) due = later_frame && time_.now + 1e-9 >= p.deadline;
        if (due) run(i);
    }
    sweep();
}

void RoutineScheduler::resume_timed() { resume_where(WaitKind::Seconds); }
void RoutineScheduler::resume_end_of_frame() { resume_where(WaitKind::EndOfFrame); }

void RoutineScheduler::sweep() {
    // Marked entries stay until the sweep after the outermost resume returns.
    if (running_ > 0) return; // a routine is on the stack; its frame must not be destroyed now
    std::erase_if(entries_, [](Entry& e) {
        if (!e.stopped && !e.handle.done()) return false;
        e.handle.destroy();
        return true;
    });
}

std::size_t RoutineScheduler::count() const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) {
        return !e.stopped && !e.handle.done();
    }));
}

} // namespace engine
