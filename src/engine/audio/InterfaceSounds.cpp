#include "engine/audio/InterfaceSounds.h"

#include <cmath>
#include <span>

#include "engine/audio/Synth.h"

namespace engine {
using namespace synth;
namespace {

struct Partial {
    double ratio; ///< of the note's frequency
    float level;  ///< relative to the note's amplitude
    double tau;   ///< decay time constant (s)
};

/// A struck note at `start` (s): one decaying ring per partial.
void add_struck(Signal& s, double start, double freq, float amp, std::span<const Partial> partials) {
    for (const Partial& p : partials) add_ring(s, start, freq * p.ratio, amp * p.level, p.tau);
}

constexpr Partial kBell[] = {{1.0, 1.0f, 0.6}, {2.0, 0.4f, 0.35}, {2.76, 0.5f, 0.3}, {3.9, 0.25f, 0.2}, {5.4, 0.2f, 0.15}};
constexpr Partial kMallet[] = {{1.0, 1.0f, 0.25}, {2.0, 0.3f, 0.12}, {3.0, 0.12f, 0.08}};
constexpr Partial kMalletLong[] = {{1.0, 1.0f, 0.6}, {2.0, 0.3f, 0.3}, {3.0, 0.12f, 0.2}};
constexpr Partial kCoinShort[] = {{1.0, 1.0f, 0.06}, {2.0, 0.25f, 0.04}, {3.0, 0.1f, 0.03}};
constexpr Partial kCoinLong[] = {{1.0, 1.0f, 0.35}, {2.0, 0.25f, 0.2}, {3.0, 0.1f, 0.12}};

/// A register key at `start` (s): a plastic click on a short spring.
void add_key(Signal& s, double start, std::uint32_t seed) {
    Noise noise(seed);
    add_burst(s, start, 0.6f, 0.001, Biquad::highpass(2000.0), noise);
    add_ring(s, start, 1700.0, 0.3f, 0.003);
    add_ring(s, start, 600.0, 0.25f, 0.008);
}

/// The cash drawer rolls out from `start` for `length` (s) and hits its stop.
void add_drawer(Signal& s, double start, double length) {
    Noise noise(71);
    Biquad roll = Biquad::lowpass(900.0);
    for (int i = at(start); i < at(start + length); ++i) {
        double t = i / kRate - start;
        float rattle = float(0.6 + 0.4 * std::sin(kTau * 35.0 * t));
        s[std::size_t(i)] += roll.process(noise.next()) * 1.2f * rattle * note_envelope(t, length, 0.03, 0.01);
    }
    add_ring(s, start + length, 110.0, 0.6f, 0.03);
    add_ring(s, start + length, 300.0, 0.3f, 0.01);
}

/// A held tone of a soft square reed; the last tone of the "lost" jingle wavers and sags.
void add_reed(Signal& s, double start, double freq, double length, bool last) {
    Oscillator osc;
    for (int i = 0; i < at(length) && at(start) + i < int(s.size()); ++i) {
        double t = i / kRate;
        double f = last ? freq * (1.0 + 0.015 * std::sin(kTau * 5.5 * t)) * (1.0 - 0.03 * t / length) : freq;
        float swell = float(0.8 + 0.2 * std::exp(-t / 0.1));
        s[std::size_t(at(start) + i)] += 0.4f * osc.square(f) * swell * note_envelope(t, length, 0.02, 0.08);
    }
}

/// A low buzz from `start` for `length` (s): a sawtooth and a square a little apart.
void add_buzz(Signal& s, double start, double length) {
    Oscillator saw, square;
    for (int i = 0; i < at(length) && at(start) + i < int(s.size()); ++i) {
        double t = i / kRate;
        float v = 0.5f * saw.saw(98.0) + 0.35f * square.square(104.0);
        s[std::size_t(at(start) + i)] += v * note_envelope(t, length, 0.005, 0.02);
    }
}

} // namespace

Clip till_clip() {
    Signal s = silence(1.1);
    for (std::uint32_t k = 0; k < 3; ++k) add_key(s, 0.055 * k, 80 + k);
    add_drawer(s, 0.2, 0.16);
    add_struck(s, 0.3, 2093.0, 0.8f, kBell);
    add_struck(s, 0.3, 2637.0, 0.5f, kBell);
    return one_shot_clip("till", std::move(s), 0.8f);
}

Clip success_clip() {
    Signal s = silence(1.0);
    const double notes[] = {523.25, 659.26, 783.99};
    for (int k = 0; k < 3; ++k) add_struck(s, 0.1 * k, notes[k], 0.8f, kMallet);
    add_struck(s, 0.3, 1046.5, 0.9f, kMalletLong);
    return one_shot_clip("success", std::move(s), 0.8f);
}

Clip lost_clip() {
    Signal s = silence(1.65);
    const double notes[] = {392.0, 370.0, 349.2, 329.6};
    for (int k = 0; k < 4; ++k) add_reed(s, 0.3 * k, notes[k], k < 3 ? 0.27 : 0.75, k == 3);
    Biquad::lowpass(1400.0).apply(s);
    return one_shot_clip("lost", std::move(s), 0.45f);
}

Clip purchase_clip() {
    Signal s = silence(0.6);
    add_struck(s, 0.0, 987.77, 0.7f, kCoinShort);
    add_struck(s, 0.075, 1318.5, 1.0f, kCoinLong);
    return one_shot_clip("purchase", std::move(s), 0.75f);
}

Clip error_clip() {
    Signal s = silence(0.42);
    add_buzz(s, 0.0, 0.15);
    add_buzz(s, 0.2, 0.15);
    Biquad::lowpass(2200.0).apply(s);
    return one_shot_clip("error", std::move(s), 0.7f);
}

} // namespace engine
