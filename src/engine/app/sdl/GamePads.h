#pragma once
// Game pads through SDL's game-controller layer: every pad SDL knows a mapping for (its own
// database, plus <data folder>/gamecontrollerdb.txt when a player adds one) is opened as it is
// plugged in; the first one still connected drives, and the next takes over when it goes.
#include <SDL.h>
#include <filesystem>
#include <vector>

namespace engine {

class Input;

class GamePads {
public:
    GamePads() = default;
    ~GamePads();
    GamePads(const GamePads&) = delete;
    GamePads& operator=(const GamePads&) = delete;

    /// Starts SDL's game-controller layer and adds the player's mapping file if there is one.
    void start(const std::filesystem::path& data_dir);
    /// Handles a controller event; true when it was one.
    bool handle(const SDL_Event& e, Input& input);

private:
    void open(int device_index);
    void close(SDL_JoystickID id, Input& input);
    /// Whether the pad with instance `id` is the driving one.
    bool drives(SDL_JoystickID id) const;
    std::vector<SDL_GameController*>::iterator find(SDL_JoystickID id);

    std::vector<SDL_GameController*> pads_; ///< in the order they were opened; the front drives
};

} // namespace engine
