// The synthesised clips: each is there, audible, as long as it should be, the same on every run,
// and has the character its name promises.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "AudioTestSupport.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/ClipRecipes.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Registry.h"

using namespace engine;
using namespace audio_test;

namespace {

std::vector<float> samples_of(const char* name) {
    // One library serves all calls, so a clip is made at most once for these tests. An unknown
    // name yields an empty vector, which the callers' windows would overrun, so they pass names
    // that exist.
    static ClipLibrary library;
    const Clip* c = library.get(name);
    return c ? to_floats(c->samples) : std::vector<float>{};
}

int at(double seconds) { return int(seconds * Clip::kSampleRate); }

// Partly sorts its own copy of v by magnitude and reads the element at index q times the size: ten
// values with q 0.5 give index 5. v must not be empty and q must stay below 1, or the index falls
// past the end.
double percentile_of_abs(std::vector<float> v, double q) {
    for (float& x : v) x = std::fabs(x);
    std::nth_element(v.begin(), v.begin() + std::ptrdiff_t(q * double(v.size())), v.end());
    return v[std::size_t(q * double(v.size()))];
}

} // namespace

TEST(ClipLibrary, EveryRecipeIsAudibleAndAsLongAsItShouldBe) {
    struct Case { const char* name; double seconds; double min_rms; };
    const Case cases[] = {
        {"engine_loop", 1.048, 0.1}, {"starter", 1.2, 0.05},   {"engine_stop", 1.4, 0.03}, {"horn", 1.02, 0.15},
        {"indicator", 0.7, 0.005},   {"suspension", 1.0, 0.1}, {"suspension_stop", 0.7, 0.03}, {"hydraulics", 1.0, 0.1},
        {"coupling", 0.8, 0.03},     {"till", 1.1, 0.03},      {"success", 1.0, 0.05},    {"lost", 1.65, 0.1},
        {"purchase", 0.6, 0.05},     {"error", 0.42, 0.1},
    };
    // The loop runs over the recipes, not the table, so a new recipe fails here until it gets a
    // row. The assertion stops the test before a missing row is dereferenced.
    for (const ClipRecipe& r : clip_recipes()) {
        SCOPED_TRACE(r.name);
        auto c = std::find_if(std::begin(cases), std::end(cases), [&](const Case& k) { return k.name == r.name; });
        ASSERT_NE(c, std::end(cases)) << "no expectations for this recipe";
        std::vector<float> x = samples_of(c->name);
        EXPECT_NEAR(double(x.size()) / Clip::kSampleRate, c->seconds, 0.01);
        EXPECT_GT(rms(x), c->min_rms);
        // A percentile instead of the peak lets a few stray samples through: in one second at
        // 44100 a second, four may be louder than the value tested.
        EXPECT_LT(percentile_of_abs(x, 0.9999), 0.95) << "clips leave headroom and never clip";
        // The mean of a clip centred on zero is near 0; a constant offset would shift it without
        // being audible as a tone.
        EXPECT_LT(std::fabs(std::accumulate(x.begin(), x.end(), 0.0) / double(x.size())), 0.002) << "an offset";
    }
}

TEST(ClipLibrary, SameRecipeGivesTheSameSamplesEveryTime) {
    // Two separate libraries each make their own samples, so equality shows that the recipes are
    // repeatable and not merely that a kept clip was returned. The check on the horn compares
    // pointers instead, within one library.
    ClipLibrary a, b;
    for (const ClipRecipe& r : clip_recipes()) EXPECT_EQ(a.get(r.name)->samples, b.get(r.name)->samples) << r.name;
    EXPECT_EQ(a.get("horn"), a.get("horn")) << "made once, then kept";
    EXPECT_EQ(a.get("honk"), nullptr);
}

TEST(ClipLibrary, LoopsRunFromTheirLastSampleIntoTheirFirstWithoutAClick) {
    for (const char* name : {"engine_loop", "suspension"}) {
        SCOPED_TRACE(name);
        std::vector<float> x = samples_of(name);
        std::vector<float> steps, bends;
        // First differences measure jumps and second differences measure bends. Taken inside the
        // clip, they show how rough its ordinary waveform is, which sets the limit for the seam.
        for (std::size_t i = 2; i < x.size(); ++i) {
            steps.push_back(x[i] - x[i - 1]);
            bends.push_back(x[i] - 2 * x[i - 1] + x[i - 2]);
        }
        std::size_t n = x.size();
        // Treats the clip as a ring in which x[0] follows x[n - 1], and takes the same two
        // differences across the join.
        float seam_step = x[0] - x[n - 1], seam_bend = x[0] - 2 * x[n - 1] + x[n - 2];
        EXPECT_LE(std::fabs(seam_step), percentile_of_abs(steps, 0.99)) << "a jump at the seam";
        EXPECT_LE(std::fabs(seam_bend), percentile_of_abs(bends, 0.99)) << "a kink at the seam";
        // A whole loop later the sound is where it was: the seam is not a fade through silence.
        EXPECT_NEAR(rms(x, 0, at(0.05)), rms(x, at(0.3), at(0.05)), 0.5 * rms(x));
    }
}

TEST(ClipLibrary, ClipsSoundLikeTheirNames) {
    // The diesel fires about 40 times a second at idle.
    EXPECT_NEAR(repetition_rate(samples_of("engine_loop"), at(0.2), at(0.3), 25, 120), 40.1, 2.0);
    // The air horn's two trumpets, G3 and B3, stand out over the notes around them.
    std::vector<float> horn = samples_of("horn");
    for (double off : {170.0, 220.0, 280.0})
        for (double tone : {196.0, 246.9}) EXPECT_GT(tone_power(horn, at(0.2), at(0.5), tone), 10 * tone_power(horn, at(0.2), at(0.5), off));
    // The suspension hisses: a noise that crosses zero thousands of times a second.
    std::vector<float> hiss = samples_of("suspension");
    int crossings = 0;
    // Counts sign changes, with zero taken as positive. A pure tone crosses twice a cycle, so 3000
    // crossings a second match a tone of 1500 Hz.
    for (std::size_t i = 1; i < hiss.size(); ++i) crossings += (hiss[i - 1] < 0) != (hiss[i] < 0);
    EXPECT_GT(crossings / (hiss.size() / double(Clip::kSampleRate)), 3000);
}

TEST(ClipLibrary, JinglesRiseOrFallAsTheyShould) {
    struct Case { const char* name; double early, late, early_hz, late_hz; };
    const Case cases[] = {
        {"success", 0.02, 0.42, 523.25, 1046.5}, // C5 ... C6
        {"purchase", 0.01, 0.25, 987.77, 1318.5}, // B5, E6
        {"lost", 0.05, 1.0, 392.0, 329.6},        // G4 ... E4
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<float> x = samples_of(c.name);
        // 50 ms is short enough to fall within one note and still separates tones about 20 Hz
        // apart; the closest pair here, 329.6 and 392 Hz, differs by 62. Four times the power is
        // twice the amplitude.
        int n = at(0.05);
        EXPECT_GT(tone_power(x, at(c.early), n, c.early_hz), 4 * tone_power(x, at(c.early), n, c.late_hz));
        EXPECT_GT(tone_power(x, at(c.late), n, c.late_hz), 4 * tone_power(x, at(c.late), n, c.early_hz));
    }
}

TEST(ClipLibrary, SceneFilesMayNameOnlyClipsThatExist) {
    Engine e;
    Scene scene(e, "t");
    LoadContext ctx{scene, e.registry(), nullptr, "test.json"};
    std::string err;
    AudioClip clip;
    EXPECT_TRUE(FieldCodec<AudioClip>::read(clip, "horn", ctx, err));
    EXPECT_EQ(clip.name, "horn");
    // The clip still holds "horn" from the read before, so this shows that null clears the name
    // and doesn't just leave it alone.
    EXPECT_TRUE(FieldCodec<AudioClip>::read(clip, nullptr, ctx, err));
    EXPECT_TRUE(clip.empty());
    EXPECT_FALSE(FieldCodec<AudioClip>::read(clip, "honk", ctx, err));
    EXPECT_NE(err.find("\"honk\""), std::string::npos);
    EXPECT_NE(err.find("engine_loop"), std::string::npos) << "the error lists the clips there are: " << err;
    EXPECT_FALSE(FieldCodec<AudioClip>::read(clip, 3, ctx, err));
}
