/*
 * Reads the window's back buffer into memory and saves it as PNG, and picks file names not yet
 * taken.
 */
#include "engine/app/sdl/Screenshot.h"

#include <ctime>
#include <vector>

#include "engine/render/gl/Gl.h"

#include <stb/stb_image_write.h> // implemented by the stb library

namespace engine {

bool write_screenshot(const std::filesystem::path& file, int width, int height, std::string& error) {
    std::error_code ec;
    // A failure here is not reported by itself; the PNG write then fails and sets error.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // The frame must be read before the buffers are swapped, as the back buffer's content is
    // undefined afterwards.
    glReadBuffer(GL_BACK);
    // The default alignment of 4 would pad a 1281-pixel row from 3843 to 3844 bytes and overrun
    // the buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    // GL rows start at the bottom; PNG rows at the top.
    stbi_flip_vertically_on_write(1);
    if (stbi_write_png(file.string().c_str(), width, height, 3, pixels.data(), width * 3)) return true;
    error = "cannot write the screenshot " + file.string();
    return false;
}

std::filesystem::path next_screenshot_file(const std::filesystem::path& data_dir) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::filesystem::path folder = data_dir / "screenshots";
    std::filesystem::path file = folder / ("boomyard-" + std::string(stamp) + ".png");
    // A second shot within the same second gets "-2", a third "-3".
    for (int n = 2; std::filesystem::exists(file); ++n)
        file = folder / ("boomyard-" + std::string(stamp) + "-" + std::to_string(n) + ".png");
    return file;
}

} // namespace engine
