#pragma once
// Where the game keeps its data and settings when no folder is given on the command line.
#include <filesystem>

namespace engine {

/// "$XDG_DATA_HOME/boomyard" when that variable holds an absolute path, else
/// "$HOME/.local/share/boomyard"; with neither, "./boomyard-data" (and a log line says so).
std::filesystem::path default_data_dir();
/// Where the player's settings files live (the key bindings): "$XDG_CONFIG_HOME/boomyard", else
/// "$HOME/.config/boomyard"; with neither, the data folder.
std::filesystem::path default_config_dir();

} // namespace engine
