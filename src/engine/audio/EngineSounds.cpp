#include "engine/audio/EngineSounds.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Synth.h"

namespace engine {
using namespace synth;
namespace {

constexpr int kPulse = 1100;   // samples between firings at idle: 40.1 Hz, 802 rpm on six cylinders
constexpr int kCylinders = 6;
constexpr int kLoopPulses = kCylinders * 7;      // firings in one loop
constexpr int kLoop = kPulse * kLoopPulses;      // 46200 samples, 1.048 s
// No two cylinders fire quite alike; the pattern repeats every engine cycle and gives the
// idle its lumpy rhythm.
constexpr float kCylinderLevel[kCylinders] = {1.0f, 0.86f, 0.95f, 0.9f, 0.98f, 0.84f};
constexpr int kCylinderLag[kCylinders] = {20, 29, 14, 24, 9, 27}; // samples

/// One combustion at `start` (s) of strength `amp`: a low exhaust thump, a body resonance and
/// the knock that makes a diesel clatter.
void add_firing(Signal& s, double start, float amp, std::uint32_t seed) {
    add_ring(s, start, 92.0, amp, 0.011);
    add_ring(s, start, 310.0, amp * 0.35f, 0.004);
    Noise noise(seed);
    add_burst(s, start, amp * 0.5f, 0.0015, Biquad::bandpass(2600.0, 1.2), noise);
}

/// Steady firing-order harmonics (whole cycles per loop) and a low rumble of periodic noise.
void add_idle_body(Signal& s) {
    Noise noise(7);
    Signal table(kLoop);
    for (float& v : table) v = noise.next();
    Biquad rumble = Biquad::lowpass(250.0);
    for (std::size_t i = 0; i < s.size(); ++i) {
        double p = kTau * double(i) / kPulse;
        s[i] += float(0.10 * std::sin(p) + 0.05 * std::sin(2.0 * p + 0.7) + 0.07 * std::sin(0.5 * p));
        s[i] += rumble.process(table[i % kLoop]);
    }
}

/// Starter-motor whine from 0 to `end` (s): it spins up, and every compression (nine a second)
/// drags it down in pitch and level.
void add_cranking(Signal& s, double end) {
    Oscillator motor, gear;
    Biquad body = Biquad::bandpass(700.0, 0.8);
    Noise brushes(5);
    for (int i = 0; i < at(end); ++i) {
        double t = i / kRate;
        double spin = std::min(1.0, t / 0.15);
        double load = std::pow(0.5 + 0.5 * std::cos(kTau * 9.0 * t), 6.0);
        double f = 180.0 * (0.55 + 0.45 * spin) * (1.0 - 0.12 * load);
        float v = body.process(motor.saw(f)) * 0.9f + gear.sine(f * 4.6) * 0.12f + brushes.next() * 0.04f;
        s[std::size_t(i)] += v * note_envelope(t, end, 0.03, 0.06) * float(1.0 - 0.35 * load);
    }
}

/// The engine catches at `start` (s): the firing rate leaps from cranking speed past idle
/// (a flare to about 65 a second), settles towards idle, and fades out for the loop to take over.
void add_catch(Signal& s, double start) {
    double fired = 0.0; // firings so far, fractional
    for (int i = at(start); i < int(s.size()); ++i) {
        double t = i / kRate - start, x = t / 0.12;
        double rate = 12.0 + 28.0 * std::min(1.0, t / 0.08) + 25.0 * x * std::exp(1.0 - x);
        double next = fired + rate / kRate;
        if (std::floor(next) > std::floor(fired)) {
            float amp = t < 0.2 ? 1.1f : 1.1f * float(std::exp(-(t - 0.2) / 0.12));
            add_firing(s, i / kRate, amp, 2000u + std::uint32_t(next));
        }
        fired = next;
    }
}

} // namespace

Clip engine_loop_clip() {
    constexpr int kFade = 2205;
    // One loop of pre-roll lets the filters settle, so the kept loop is periodic throughout.
    Signal s(std::size_t(2 * kLoop + kFade), 0.0f);
    for (int k = 0; k * kPulse < int(s.size()); ++k) {
        int c = k % kCylinders;
        add_firing(s, double(k * kPulse + kCylinderLag[c]) / kRate, kCylinderLevel[c], 1000u + std::uint32_t(k % kLoopPulses));
    }
    add_idle_body(s);
    Biquad::lowpass(3800.0).apply(s);
    return loop_clip("engine_loop", std::move(s), kLoop, kLoop, kFade, 0.7f);
}

Clip starter_clip() {
    Signal s = silence(1.2);
    add_cranking(s, 0.82);
    add_catch(s, 0.78);
    Biquad::lowpass(5000.0).apply(s);
    return one_shot_clip("starter", std::move(s), 0.8f);
}

Clip engine_stop_clip() {
    Signal s = silence(1.4);
    double t = 0.0, rate = 1.0 * kRate / kPulse;
    float amp = 1.0f;
    for (std::uint32_t k = 0; t < 1.05; ++k) {
        add_firing(s, t, amp, 3000 + k);
        t += 1.0 / rate;
        rate *= 0.9;
        amp *= 0.93f;
    }
    // The block rocks once on its mounts and is still.
    add_ring(s, t, 38.0, 0.9f, 0.09);
    add_ring(s, t, 120.0, 0.3f, 0.03);
    Biquad::lowpass(3800.0).apply(s);
    return one_shot_clip("engine_stop", std::move(s), 0.7f);
}

} // namespace engine
