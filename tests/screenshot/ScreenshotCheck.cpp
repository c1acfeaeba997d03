// Checks the yard screenshots that tests/screenshot/run takes under a virtual display: each is
// a real picture (not blank), lit (many brightness levels, not flat), and switching the sky
// changes it. Skipped unless BOOMYARD_SCREENSHOTS names the folder holding them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace {

struct Picture {
    int width = 0, height = 0;
    std::vector<float> luma; ///< 0..255 per pixel, rows from the top
    std::vector<std::array<float, 3>> rgb;
};

std::filesystem::path folder() {
    const char* dir = std::getenv("BOOMYARD_SCREENSHOTS");
    return dir ? dir : "";
}

Picture load(const std::string& name) {
    Picture p;
    int channels = 0;
    std::string file = (folder() / name).string();
    std::unique_ptr<unsigned char, void (*)(void*)> data(stbi_load(file.c_str(), &p.width, &p.height, &channels, 3), stbi_image_free);
    if (!data) return ADD_FAILURE() << "cannot read " << file, p;
    for (int i = 0; i < p.width * p.height; ++i) {
        const unsigned char* px = data.get() + i * 3;
        p.rgb.push_back({float(px[0]), float(px[1]), float(px[2])});
        p.luma.push_back(0.2126f * px[0] + 0.7152f * px[1] + 0.0722f * px[2]);
    }
    return p;
}

/// Brightness levels (of 64) that hold at least 0.2% of the pixels.
int busy_levels(const Picture& p) {
    std::array<int, 64> bins{};
    for (float l : p.luma) ++bins[std::min(63, static_cast<int>(l / 4.0f))];
    return static_cast<int>(std::count_if(bins.begin(), bins.end(), [&](int n) { return n * 500 >= static_cast<int>(p.luma.size()); }));
}

/// The brightness below which `fraction` of the pixels lie.
float percentile(const Picture& p, float fraction) {
    std::vector<float> l = p.luma;
    auto k = static_cast<std::size_t>(fraction * static_cast<float>(l.size() - 1));
    std::nth_element(l.begin(), l.begin() + static_cast<std::ptrdiff_t>(k), l.end());
    return l[k];
}

/// Mean absolute colour difference per channel (0..255) over rows [from, to) as fractions of the height.
float difference(const Picture& a, const Picture& b, float from, float to) {
    double sum = 0;
    int n = 0;
    for (int y = static_cast<int>(from * a.height); y < static_cast<int>(to * a.height); ++y)
        for (int x = 0; x < a.width; ++x, ++n) {
            std::size_t i = static_cast<std::size_t>(y * a.width + x);
            for (int c = 0; c < 3; ++c) sum += std::fabs(a.rgb[i][c] - b.rgb[i][c]) / 3.0;
        }
    return n ? static_cast<float>(sum / n) : 0.0f;
}

/// Mean brightness step between neighbours along row `line` (`along_row`) or down column `line`.
float detail(const Picture& p, int line, bool along_row) {
    const int n = along_row ? p.width : p.height;
    auto at = [&](int i) { return p.luma[static_cast<std::size_t>(along_row ? line * p.width + i : i * p.width + line)]; };
    double sum = 0;
    for (int i = 0; i + 1 < n; ++i) sum += std::fabs(at(i + 1) - at(i));
    return static_cast<float>(sum / (n - 1));
}

class Screenshots : public ::testing::Test {
protected:
    void SetUp() override {
        if (folder().empty()) GTEST_SKIP() << "BOOMYARD_SCREENSHOTS is not set: tests/screenshot/run takes the pictures";
    }
};

TEST_F(Screenshots, EachIsAFullLitPicture) {
    for (const char* name : {"yard_clear.png", "yard_sunset.png", "yard_low.png", "giris.png"}) {
        Picture p = load(name);
        ASSERT_EQ(p.width, 1280) << name;
        ASSERT_EQ(p.height, 720) << name;
        EXPECT_GE(busy_levels(p), 20) << name << ": too few brightness levels, the picture is flat or blank";
        EXPECT_GE(percentile(p, 0.95f) - percentile(p, 0.05f), 60.0f) << name << ": no light and shade";
        EXPECT_GE(percentile(p, 0.5f), 40.0f) << name << ": mostly dark";
    }
}

TEST_F(Screenshots, SwitchingTheSkyChangesThePicture) {
    Picture clear = load("yard_clear.png"), sunset = load("yard_sunset.png");
    ASSERT_EQ(clear.luma.size(), sunset.luma.size());
    EXPECT_GT(difference(clear, sunset, 0.0f, 0.25f), 20.0f) << "the sky itself barely changed";
    EXPECT_GT(difference(clear, sunset, 0.0f, 1.0f), 10.0f) << "the lit scene barely changed";
}

TEST_F(Screenshots, LowQualityDrawsTheSameScene) {
    Picture high = load("yard_clear.png"), low = load("yard_low.png");
    ASSERT_EQ(high.luma.size(), low.luma.size());
    // Same scene and sky: small differences only (no shadows, fewer pixels, no smoothing).
    EXPECT_LT(difference(high, low, 0.0f, 1.0f), 12.0f);
}

TEST_F(Screenshots, EdgeSmoothingKeepsTheOuterPixelsSharp) {
    // High quality smooths edges from each pixel's neighbours; at the picture's border those
    // beyond it must not count (read as black, they smeared the outer rows and columns).
    Picture p = load("yard_clear.png");
    ASSERT_EQ(p.width, 1280);
    struct Side {
        const char* name;
        int outer, inner; ///< the outermost line and one two pixels in
        bool row;
    };
    for (Side s : {Side{"bottom", p.height - 1, p.height - 3, true}, Side{"left", 0, 2, false}, Side{"right", p.width - 1, p.width - 3, false}})
        EXPECT_GE(detail(p, s.outer, s.row), 0.85f * detail(p, s.inner, s.row)) << s.name << " edge is smeared";
}

} // namespace
