/*
 * Ties each UI component type to its registered name and hands the engine a factory that builds a
 * UiCanvas for the scene it is given. A new UI component needs a line here to be in the registry.
 */
#include "engine/ui/RegisterUi.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PadMenu.h"
#include "engine/ui/ShownWith.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiCanvas.h"

namespace engine {

void register_ui(Engine& engine) {
    Registry& registry = engine.registry();
    registry.add<Image>("Image");
    registry.add<Text>("Text");
    registry.add<Button>("Button");
    registry.add<InputField>("InputField");
    registry.add<PadMenu>("PadMenu");
    registry.add<ShownWith>("ShownWith");
    engine.add_service_factory([](Scene& scene) { return std::make_unique<UiCanvas>(scene); });
}

} // namespace engine
