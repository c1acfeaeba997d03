#include "engine/audio/VehicleSounds.h"

#include <cmath>

#include "engine/audio/Synth.h"

namespace engine {
using namespace synth;
namespace {

/// One trumpet of the air horn, `length` (s) long.
void add_trumpet(Signal& s, double freq, double length) {
    Oscillator reed_a, reed_b;
    for (int i = 0; i < at(length); ++i) {
        double t = i / kRate;
        double bend = 1.0 - 0.06 * std::exp(-t / 0.03);
        float v = reed_a.saw(freq * bend) + reed_b.saw(freq * bend * 1.005);
        s[std::size_t(i)] += 0.5f * v * note_envelope(t, length, 0.025, 0.12);
    }
}

/// A relay contact at `start` (s): a crack of noise and the ring of the relay's small can.
void add_click(Signal& s, double start, float amp, double ring, std::uint32_t seed) {
    Noise noise(seed);
    add_burst(s, start, amp, 0.0006, Biquad::highpass(1500.0), noise);
    add_ring(s, start, ring, amp * 0.6f, 0.004);
    add_ring(s, start, ring * 0.43, amp * 0.3f, 0.006);
}

/// A struck steel part at `start` (s): inharmonic plate modes over `tone` (Hz) and the crack
/// of the impact.
void add_clank(Signal& s, double start, float amp, double tone, std::uint32_t seed) {
    struct Mode { double ratio; float level; double tau; };
    static constexpr Mode kModes[] = {
        {1.0, 0.5f, 0.25}, {2.55, 0.35f, 0.18}, {4.12, 0.3f, 0.12}, {6.05, 0.2f, 0.09}, {8.6, 0.15f, 0.06}};
    for (const Mode& m : kModes) add_ring(s, start, tone * m.ratio, amp * m.level, m.tau);
    Noise noise(seed);
    add_burst(s, start, amp * 0.8f, 0.002, Biquad::highpass(1000.0), noise);
}

} // namespace

Clip horn_clip() {
    Signal s = silence(1.02);
    add_trumpet(s, 196.0, 1.0);
    add_trumpet(s, 246.9, 1.0);
    // The bell of a trumpet overdrives and boosts the middle.
    for (float& v : s) v = std::tanh(1.8f * v);
    Biquad body = Biquad::bandpass(650.0, 1.2), top = Biquad::lowpass(3000.0);
    for (float& v : s) v = top.process(v + 1.5f * body.process(v));
    return one_shot_clip("horn", std::move(s), 0.85f);
}

Clip indicator_clip() {
    Signal s = silence(0.7);
    add_click(s, 0.002, 1.0f, 3100.0, 21);
    add_click(s, 0.352, 0.6f, 2300.0, 22);
    return one_shot_clip("indicator", std::move(s), 0.6f);
}

Clip suspension_clip() {
    constexpr int kLoop = 44100; // 1 s: whole cycles of the 7 Hz flutter and the 150 Hz pump
    constexpr int kFade = 2205;
    Noise noise(41);
    Signal table(kLoop);
    for (float& v : table) v = noise.next();
    Signal s(std::size_t(2 * kLoop + kFade), 0.0f);
    Biquad air = Biquad::highpass(1800.0), jet = Biquad::bandpass(5200.0, 0.9), hum = Biquad::lowpass(600.0);
    Oscillator pump;
    for (std::size_t i = 0; i < s.size(); ++i) {
        double t = double(i) / kRate;
        float n = table[i % kLoop];
        float hiss = air.process(n) * 0.6f + jet.process(n) * 0.8f;
        s[i] = hiss * float(1.0 + 0.15 * std::sin(kTau * 7.0 * t)) + hum.process(pump.saw(150.0)) * 0.25f;
    }
    return loop_clip("suspension", std::move(s), kLoop, kLoop, kFade, 0.6f);
}

Clip suspension_stop_clip() {
    Signal s = silence(0.7);
    add_ring(s, 0.0, 85.0, 1.0f, 0.035);
    add_ring(s, 0.0, 240.0, 0.45f, 0.012);
    Noise noise(52);
    add_burst(s, 0.0, 0.5f, 0.002, Biquad::bandpass(1800.0, 1.0), noise);
    add_burst(s, 0.025, 0.35f, 0.14, Biquad::highpass(2000.0), noise);
    return one_shot_clip("suspension_stop", std::move(s), 0.75f);
}

Clip hydraulics_clip() {
    constexpr int kLoop = 44100; // 1 s: whole cycles of the 330 Hz pump, its 55 Hz ripple and the 3 Hz surge
    constexpr int kFade = 2205;
    Noise noise(71);
    Signal table(kLoop);
    for (float& v : table) v = noise.next();
    Signal s(std::size_t(2 * kLoop + kFade), 0.0f);
    Biquad oil = Biquad::bandpass(900.0, 0.7), whine = Biquad::bandpass(990.0, 4.0), body = Biquad::lowpass(1400.0);
    Oscillator pump, ripple;
    for (std::size_t i = 0; i < s.size(); ++i) {
        double t = double(i) / kRate;
        float flow = oil.process(table[i % kLoop]) * float(0.8 + 0.2 * std::sin(kTau * 3.0 * t));
        float gears = pump.saw(330.0) * float(0.7 + 0.3 * ripple.sine(55.0));
        s[i] = flow * 0.7f + body.process(gears) * 0.35f + whine.process(gears) * 0.5f;
    }
    return loop_clip("hydraulics", std::move(s), kLoop, kLoop, kFade, 0.6f);
}

Clip coupling_clip() {
    Signal s = silence(0.8);
    add_ring(s, 0.0, 62.0, 1.0f, 0.05);
    add_clank(s, 0.0, 1.0f, 420.0, 61);
    add_clank(s, 0.085, 0.45f, 475.0, 62);
    return one_shot_clip("coupling", std::move(s), 0.85f);
}

} // namespace engine
