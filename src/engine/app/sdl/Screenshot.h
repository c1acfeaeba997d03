#pragma once
// Screenshots: the window's picture read back and written as PNG.
#include <filesystem>
#include <string>

namespace engine {

/// Writes the current window framebuffer (`width` x `height`) to `file` as PNG, making its
/// folder when needed. False with `error` when it cannot.
bool write_screenshot(const std::filesystem::path& file, int width, int height, std::string& error);

/// A new file name under <data_dir>/screenshots/ ("boomyard-20260101-120000.png", with a
/// number added when that name is taken).
std::filesystem::path next_screenshot_file(const std::filesystem::path& data_dir);

} // namespace engine
