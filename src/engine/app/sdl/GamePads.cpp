/*
 * Turns SDL game-controller events into key and axis state on the engine's Input. handle is the
 * entry point: device events add to or remove from the list of open pads, while button and axis
 * events are translated and passed on if they come from the pad at the front of that list. The
 * list order alone decides which pad drives, so removing the front one promotes the next without
 * further work. start has to bring up SDL's controller layer before such events arrive.
 */
#include "engine/app/sdl/GamePads.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

// Buttons without a case give KeyCode::None, which handle passes on to set_key like any other key.
KeyCode key_of_pad_button(Uint8 button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return KeyCode::PadA;
    case SDL_CONTROLLER_BUTTON_B: return KeyCode::PadB;
    case SDL_CONTROLLER_BUTTON_X: return KeyCode::PadX;
    case SDL_CONTROLLER_BUTTON_Y: return KeyCode::PadY;
    case SDL_CONTROLLER_BUTTON_BACK: return KeyCode::PadBack;
    case SDL_CONTROLLER_BUTTON_GUIDE: return KeyCode::PadGuide;
    case SDL_CONTROLLER_BUTTON_START: return KeyCode::PadStart;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return KeyCode::PadLeftStick;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return KeyCode::PadRightStick;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return KeyCode::PadLeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return KeyCode::PadRightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return KeyCode::PadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return KeyCode::PadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return KeyCode::PadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return KeyCode::PadRight;
    default: return KeyCode::None;
    }
}

/// SDL's axis as ours, in our ranges (SDL's sticks point down for positive y).
bool pad_axis_of(Uint8 axis, Sint16 value, PadAxis& out, float& v) {
    // Scales SDL's 16-bit value to about -1..1 for sticks; triggers report 0..32767 and so give
    // 0..1. A stick pushed fully up reads -32767, becomes -1 here and leaves as +1 through the
    // negated Y cases. For an unknown axis, out and v stay untouched.
    float f = static_cast<float>(value) / 32767.0f;
    switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX: out = PadAxis::LeftX, v = f; return true;
    case SDL_CONTROLLER_AXIS_LEFTY: out = PadAxis::LeftY, v = -f; return true;
    case SDL_CONTROLLER_AXIS_RIGHTX: out = PadAxis::RightX, v = f; return true;
    case SDL_CONTROLLER_AXIS_RIGHTY: out = PadAxis::RightY, v = -f; return true;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT: out = PadAxis::LeftTrigger, v = f; return true;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: out = PadAxis::RightTrigger, v = f; return true;
    default: return false;
    }
}

// The instance id stays with a pad while it is connected, unlike the device index, which shifts as
// pads come and go.
SDL_JoystickID instance_id(SDL_GameController* pad) { return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)); }

} // namespace

// The empty check must come first, as front() on an empty vector is undefined.
bool GamePads::drives(SDL_JoystickID id) const { return !pads_.empty() && instance_id(pads_.front()) == id; }

std::vector<SDL_GameController*>::iterator GamePads::find(SDL_JoystickID id) {
    return std::find_if(pads_.begin(), pads_.end(), [id](SDL_GameController* p) { return instance_id(p) == id; });
}

GamePads::~GamePads() {
    // Pads are closed while the controller layer is still up; quitting it first would leave these
    // handles dangling.
    for (SDL_GameController* p : pads_) SDL_GameControllerClose(p);
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void GamePads::start(const std::filesystem::path& data_dir) {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::write(std::string("pads: no game-pad support: ") + SDL_GetError());
        return;
    }
    std::error_code ec;
    const auto mappings = data_dir / "gamecontrollerdb.txt";
    // The mapping file is optional, so a missing one ends the start quietly; passing ec keeps the
    // check from throwing.
    if (!std::filesystem::is_regular_file(mappings, ec)) return;
    int added = SDL_GameControllerAddMappingsFromFile(mappings.string().c_str());
    if (added < 0) Log::write("pads: " + mappings.string() + " was not read: " + SDL_GetError());
    else Log::write("pads: " + std::to_string(added) + " mappings from " + mappings.string());
}

bool GamePads::handle(const SDL_Event& e, Input& input) {
    switch (e.type) {
    // SDL puts a device index in which for an added pad, but an instance id for a removed one.
    case SDL_CONTROLLERDEVICEADDED: open(e.cdevice.which); return true;
    case SDL_CONTROLLERDEVICEREMOVED: close(e.cdevice.which, input); return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        // Events of pads that do not drive still count as handled; they just leave the input
        // alone.
        if (drives(e.cbutton.which)) input.set_key(key_of_pad_button(e.cbutton.button), e.type == SDL_CONTROLLERBUTTONDOWN);
        return true;
    case SDL_CONTROLLERAXISMOTION: {
        PadAxis axis{};
        float v = 0.0f;
        if (drives(e.caxis.which) && pad_axis_of(e.caxis.axis, e.caxis.value, axis, v)) input.set_pad_axis(axis, v);
        return true;
    }
    default: return false;
    }
}

void GamePads::open(int device_index) {
    SDL_GameController* pad = SDL_GameControllerOpen(device_index);
    if (!pad) {
        Log::write(std::string("pads: a pad could not be opened: ") + SDL_GetError());
        return;
    }
    // The instance id is known only once the pad is open. SDL counts opens per pad, so closing a
    // duplicate drops just the extra reference.
    if (find(instance_id(pad)) != pads_.end()) {
        SDL_GameControllerClose(pad); // already open (SDL reports pads present at start twice)
        return;
    }
    pads_.push_back(pad);
    const char* name = SDL_GameControllerName(pad);
    Log::write(std::string("pads: connected ") + (name ? name : "a game pad") + (pads_.size() == 1 ? " (drives)" : ""));
}

void GamePads::close(SDL_JoystickID id, Input& input) {
    // Asked before the erase, since afterwards the front is already the next pad.
    bool was_driving = drives(id);
    auto it = find(id);
    if (it == pads_.end()) return;
    SDL_GameControllerClose(*it);
    pads_.erase(it);
    Log::write("pads: disconnected a pad");
    if (was_driving) input.release_pad(); // nothing stays held by a pad that went away
}

} // namespace engine
