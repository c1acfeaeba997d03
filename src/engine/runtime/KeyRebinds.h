#pragma once
// The player's own keys: the controls store holds "Type.field" -> key name for any key field of
// any component ("KeyController.arrowUp" -> "P"); every scene, as it comes in, takes them over
// the keys its file set. A scene file's keys stay the defaults: a binding the player never
// changed is simply not in the store.
#include <string>
#include <string_view>

namespace engine {

class Prefs;
class Registry;
class Scene;

/// The store's key of a binding: "KeyController.arrowUp".
std::string binding_key(std::string_view type, std::string_view field);
/// Sets every key field of the scene's components that the store rebinds; a stored name that
/// is no key is left out with a log line.
void apply_key_rebinds(Scene& scene, const Registry& registry, const Prefs& controls);

} // namespace engine
