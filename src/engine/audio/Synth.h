#pragma once
// Building blocks for the clip recipes: a float signal, a seeded noise source, oscillators,
// filters and the finishing steps (loop seam, normalising). Everything is deterministic: the same
// recipe gives the same samples on every run.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/Clip.h"

namespace engine::synth {

constexpr double kRate = Clip::kSampleRate; ///< samples per second
constexpr double kTau = 6.283185307179586;  ///< one turn (rad)

/// A mono signal in floats, roughly in [-1, 1] before normalising.
using Signal = std::vector<float>;

/// Sample index of a time (s).
inline int at(double seconds) { return int(seconds * kRate + 0.5); }
/// A silent signal of `seconds`.
inline Signal silence(double seconds) { return Signal(std::size_t(at(seconds)), 0.0f); }

/// White noise in [-1, 1] from a fixed seed (xorshift32).
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1u) {}
    /// The next sample.
    float next();
    /// Uniform in [lo, hi).
    float uniform(float lo, float hi) { return lo + (hi - lo) * (next() * 0.5f + 0.5f); }

private:
    std::uint32_t state_;
};

/// A phase-accumulating oscillator; each call advances one sample at the given frequency (Hz).
class Oscillator {
public:
    /// Sine wave.
    float sine(double freq);
    /// Band-limited sawtooth (polyBLEP), falling from +1 to -1 once per cycle.
    float saw(double freq);
    /// Band-limited square (polyBLEP).
    float square(double freq);

private:
    double step(double freq);
    double phase_ = 0.0; // turns, [0, 1)
};

/// A second-order filter (direct form I biquad, RBJ cookbook coefficients).
class Biquad {
public:
    /// Low-pass with its corner at `freq` (Hz).
    static Biquad lowpass(double freq, double q = 0.707);
    /// High-pass with its corner at `freq` (Hz).
    static Biquad highpass(double freq, double q = 0.707);
    /// Band-pass with 0 dB peak gain at `freq`.
    static Biquad bandpass(double freq, double q);
    /// Filters one sample.
    float process(float x);
    /// Filters `s` in place.
    void apply(Signal& s);

private:
    Biquad(double b0, double b1, double b2, double a0, double a1, double a2);
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

/// Adds a damped sinusoid from `start` (s): amp · sin(2π f t) · e^(−t/τ), cut after 7 τ.
void add_ring(Signal& s, double start, double freq, float amp, double tau);
/// Adds a burst of noise shaped by `filter`, decaying as e^(−t/τ) from `start` (s).
void add_burst(Signal& s, double start, float amp, double tau, Biquad filter, Noise& noise);
/// Gain of a linear attack / release envelope at `t` (s) of a note `length` (s) long.
float note_envelope(double t, double length, double attack, double release);

/// The finished clip of a one-shot: without offset, normalised to `peak` (of full scale), its
/// last 5 ms faded.
Clip one_shot_clip(std::string name, Signal s, float peak);
/// The finished clip of a loop taken from s[start, start + length) (samples). The `fade`
/// samples after the loop's end are cross-faded over its head, so the last sample runs into the
/// first as smoothly as any two neighbours inside. Without offset, normalised to `peak`.
Clip loop_clip(std::string name, Signal s, int start, int length, int fade, float peak);

} // namespace engine::synth
