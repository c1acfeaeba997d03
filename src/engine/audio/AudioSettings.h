#pragma once
// How the game's sound is set up for a run (from the command line).
#include <string>

namespace engine {

struct AudioSettings {
    bool mute = false;     ///< --mute: no sound card output (a WAV file is still written)
    bool headless = false; ///< --headless: no sound card is opened
    std::string wav_path;  ///< non-empty: the mix is written to this WAV file, card or not
};

} // namespace engine
