#pragma once
// The "mm:ss" of the level countdown, the best times and the level buttons: minutes in their
// shortest decimal form (2 stays 2, 2.5 stays 2.5), seconds floored (0 while below 0), each with a
// "0" in front when below 10. One minute and 5.5 seconds reads 01:05.
#include <string>

namespace game::progress {

std::string clock_text(float minutes, float seconds);

} // namespace game::progress
