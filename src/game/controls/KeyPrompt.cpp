#include "game/controls/KeyPrompt.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/GameConfig.h"

namespace game::controls {

void KeyPrompt::on_create() {
    if (!text) text = object().get_component<engine::Text>();
    const auto* config = scene().service<engine::GameConfig>();
    groups_ = read_catalogue(config ? config->at("/controls") : nullptr);
    format.reserve(kRoom);
    // Key names are longer than the braces that stand for them: twice the format is plenty.
    if (engine::Text* t = text.get()) t->text.reserve(std::max(kRoom, 2 * format.size()));
}

void KeyPrompt::start() { write(input().pad_in_use()); }

void KeyPrompt::update() {
    if (const bool pad = input().pad_in_use(); static_cast<int>(pad) != shown_) write(pad);
}

void KeyPrompt::show(std::string_view new_format) {
    format.assign(new_format);
    write(input().pad_in_use());
}

void KeyPrompt::write(bool pad) {
    shown_ = pad ? 1 : 0;
    if (engine::Text* t = text.get()) line(pad, t->text);
}

// Braces that do not close are written as they stand.
void KeyPrompt::line(bool pad, std::string& out) const {
    out.clear();
    const std::string_view f = format;
    for (std::size_t at = 0; at < f.size();) {
        const std::size_t open = f.find('{', at), close = f.find('}', open);
        if (open == std::string_view::npos || close == std::string_view::npos) {
            out += f.substr(at);
            break;
        }
        out += f.substr(at, open - at);
        token(f.substr(open + 1, close - open - 1), pad, out);
        at = close + 1;
    }
}

// {keys|pad} picks a side; {Type.field} names an action of the catalogue ("LeftShift + U" for a
// chord); anything else stays.
void KeyPrompt::token(std::string_view inside, bool pad, std::string& out) const {
    if (const std::size_t bar = inside.find('|'); bar != std::string_view::npos) {
        out += pad ? inside.substr(bar + 1) : inside.substr(0, bar);
        return;
    }
    const BindingAction* a = find_action(groups_, inside);
    if (!a) {
        ((out += '{') += inside) += '}';
    } else if (pad && !a->pad.empty()) {
        out += a->pad;
    } else {
        if (!a->with.empty()) (out += bound_key(engine().controls(), groups_, a->with)) += " + ";
        out += bound_key(engine().controls(), groups_, a->key);
    }
}

void KeyPrompt::describe(engine::TypeBuilder<KeyPrompt>& t) {
    t.field("format", &KeyPrompt::format);
    t.field("text", &KeyPrompt::text);
}

} // namespace game::controls
