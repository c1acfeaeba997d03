#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>

namespace engine::synth {
namespace {

/// polyBLEP correction for a unit step at phase 0 with phase increment dt.
double blep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

/// Normalises to `peak` of full scale and converts to 16-bit samples.
Clip to_clip(std::string name, const Signal& s, float peak) {
    float top = 0.0f;
    for (float v : s) top = std::max(top, std::fabs(v));
    float gain = top > 0.0f ? peak / top : 0.0f;
    Clip clip{std::move(name), {}};
    clip.samples.reserve(s.size());
    for (float v : s)
        clip.samples.push_back(std::int16_t(std::lround(std::clamp(v * gain, -1.0f, 1.0f) * 32767.0f)));
    return clip;
}

/// Damped rings all lean one way at first; a gentle 20 Hz high-pass takes out the offset they
/// add up to, which would otherwise waste headroom and thump when a clip starts or stops.
void remove_offset(Signal& s) { Biquad::highpass(20.0).apply(s); }

} // namespace

float Noise::next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return float(double(state_) / 2147483648.0 - 1.0);
}

double Oscillator::step(double freq) {
    double p = phase_;
    phase_ += freq / kRate;
    phase_ -= std::floor(phase_);
    return p;
}

float Oscillator::sine(double freq) { return float(std::sin(kTau * step(freq))); }

float Oscillator::saw(double freq) {
    double dt = freq / kRate;
    double p = step(freq);
    return float(1.0 - 2.0 * p + blep(p, dt));
}

float Oscillator::square(double freq) {
    double dt = freq / kRate;
    double p = step(freq);
    double half = p + 0.5 - std::floor(p + 0.5);
    return float((p < 0.5 ? 1.0 : -1.0) + blep(p, dt) - blep(half, dt));
}

Biquad::Biquad(double b0, double b1, double b2, double a0, double a1, double a2)
    : b0_(b0 / a0), b1_(b1 / a0), b2_(b2 / a0), a1_(a1 / a0), a2_(a2 / a0) {}

Biquad Biquad::lowpass(double freq, double q) {
    double w = kTau * freq / kRate, c = std::cos(w), alpha = std::sin(w) / (2.0 * q);
    return Biquad((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

Biquad Biquad::highpass(double freq, double q) {
    double w = kTau * freq / kRate, c = std::cos(w), alpha = std::sin(w) / (2.0 * q);
    return Biquad((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

Biquad Biquad::bandpass(double freq, double q) {
    double w = kTau * freq / kRate, c = std::cos(w), alpha = std::sin(w) / (2.0 * q);
    return Biquad(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

float Biquad::process(float x) {
    double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return float(y);
}

void Biquad::apply(Signal& s) {
    for (float& v : s) v = process(v);
}

void add_ring(Signal& s, double start, double freq, float amp, double tau) {
    int first = at(start), n = at(7.0 * tau);
    // A shrinking phasor turned once per sample: its imaginary part is the damped sine.
    double shrink = std::exp(-1.0 / (tau * kRate)), w = kTau * freq / kRate;
    double c = shrink * std::cos(w), sn = shrink * std::sin(w), re = amp, im = 0.0;
    for (int i = 0; i < n && first + i < int(s.size()); ++i) {
        if (first + i >= 0) s[std::size_t(first + i)] += float(im);
        double r = re * c - im * sn;
        im = re * sn + im * c;
        re = r;
    }
}

void add_burst(Signal& s, double start, float amp, double tau, Biquad filter, Noise& noise) {
    int first = at(start), n = at(7.0 * tau);
    double shrink = std::exp(-1.0 / (tau * kRate)), level = amp;
    for (int i = 0; i < n && first + i < int(s.size()); ++i, level *= shrink) {
        float v = filter.process(noise.next()) * float(level);
        if (first + i >= 0) s[std::size_t(first + i)] += v;
    }
}

float note_envelope(double t, double length, double attack, double release) {
    if (t < 0.0 || t >= length) return 0.0f;
    double up = attack > 0.0 ? t / attack : 1.0;
    double down = release > 0.0 ? (length - t) / release : 1.0;
    return float(std::min({1.0, up, down}));
}

Clip one_shot_clip(std::string name, Signal s, float peak) {
    remove_offset(s);
    int fade = std::min(int(s.size()), at(0.005));
    for (int i = 0; i < fade; ++i) s[s.size() - 1 - std::size_t(i)] *= float(i) / float(fade);
    return to_clip(std::move(name), s, peak);
}

Clip loop_clip(std::string name, Signal s, int start, int length, int fade, float peak) {
    remove_offset(s);
    Signal loop(s.begin() + start, s.begin() + start + length);
    // The head blends from the signal just past the loop's end (which follows the last sample
    // without a break) into the loop's own head.
    for (int i = 0; i < fade; ++i) {
        float w = float(i) / float(fade);
        loop[std::size_t(i)] = loop[std::size_t(i)] * w + s[std::size_t(start + length + i)] * (1.0f - w);
    }
    return to_clip(std::move(name), loop, peak);
}

} // namespace engine::synth
