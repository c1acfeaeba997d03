#pragma once
// Registers the UI components and gives every new scene its UI canvas.
namespace engine {

class Engine;

/// Adds Image, Text, Button and InputField to the registry and the UiCanvas service factory.
void register_ui(Engine& engine);

} // namespace engine
