#include "game/controls/KeyPrompt.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/GameConfig.h"

namespace game::controls {

void KeyPrompt::start() {
    if (!text) text = object().get_component<engine::Text>();
    const auto* config = scene().service<engine::GameConfig>();
    groups_ = read_catalogue(config ? config->at("/controls") : nullptr);
    write(input().pad_in_use());
}

void KeyPrompt::update() {
    if (const bool pad = input().pad_in_use(); static_cast<int>(pad) != shown_) write(pad);
}

void KeyPrompt::show(std::string new_format) {
    format = std::move(new_format);
    write(input().pad_in_use());
}

void KeyPrompt::write(bool pad) {
    shown_ = pad ? 1 : 0;
    if (engine::Text* t = text.get()) t->text = line(pad);
}

// Braces that do not close are written as they stand.
std::string KeyPrompt::line(bool pad) const {
    std::string out;
    for (std::size_t at = 0; at < format.size();) {
        const std::size_t open = format.find('{', at), close = format.find('}', open);
        if (open == std::string::npos || close == std::string::npos) {
            out += format.substr(at);
            break;
        }
        out += format.substr(at, open - at) + token(format.substr(open + 1, close - open - 1), pad);
        at = close + 1;
    }
    return out;
}

// {keys|pad} picks a side; {Type.field} names an action of the catalogue; anything else stays.
std::string KeyPrompt::token(const std::string& inside, bool pad) const {
    if (const std::size_t bar = inside.find('|'); bar != std::string::npos)
        return pad ? inside.substr(bar + 1) : inside.substr(0, bar);
    const BindingAction* a = find_action(groups_, inside);
    if (!a) return "{" + inside + "}";
    return pad && !a->pad.empty() ? a->pad : key_text(*a);
}

std::string KeyPrompt::key_text(const BindingAction& a) const {
    const std::string key = bound_key(engine().controls(), groups_, a.key);
    return a.with.empty() ? key : bound_key(engine().controls(), groups_, a.with) + " + " + key;
}

void KeyPrompt::describe(engine::TypeBuilder<KeyPrompt>& t) {
    t.field("format", &KeyPrompt::format);
    t.field("text", &KeyPrompt::text);
}

} // namespace game::controls
