#include "engine/ui/PadMenu.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

constexpr float kStickTurn = 0.5f; ///< stick travel that counts as one step of the focus
const vec2 kHighlightMargin{12.0f, 10.0f}; ///< the highlight's overhang round the button, canvas units
long g_next_order = 0;             // panels coming on screen, in order (one thread)

vec2 at(const Component& c) { return vec2(c.node().position()); }

} // namespace

void PadMenu::on_create() { scene().components_of<PadMenu>(); }

void PadMenu::on_enable() { order_ = ++g_next_order; }

void PadMenu::on_disable() {
    focused_ = {};
    if (SceneObject* h = highlight.get()) h->set_active(false);
}

void PadMenu::update() {
    if (!has_the_pad()) return;
    Input& in = input();
    in.capture_pad();
    if (vec2 d = direction_pressed(); d != vec2(0.0f)) move_focus(d);
    if (in.pressed(KeyCode::PadA)) click_focused();
    if (in.pressed(KeyCode::PadB)) onBack.invoke();
    place_highlight();
}

bool PadMenu::has_the_pad() const {
    for (const PadMenu* other : scene().components_of<PadMenu>())
        if (other != this && other->active_and_enabled() && other->order_ > order_) return false;
    return true;
}

// The D-pad steps at each press, the stick each time it is pushed over from the middle.
vec2 PadMenu::direction_pressed() {
    const Input& in = input();
    vec2 d(0.0f);
    if (in.pressed(KeyCode::PadUp)) d = {0, 1};
    if (in.pressed(KeyCode::PadDown)) d = {0, -1};
    if (in.pressed(KeyCode::PadLeft)) d = {-1, 0};
    if (in.pressed(KeyCode::PadRight)) d = {1, 0};
    vec2 stick(in.pad_axis(PadAxis::LeftX), in.pad_axis(PadAxis::LeftY));
    vec2 now(std::fabs(stick.x) > kStickTurn ? std::copysign(1.0f, stick.x) : 0.0f,
             std::fabs(stick.y) > kStickTurn ? std::copysign(1.0f, stick.y) : 0.0f);
    if (now != last_stick_ && now != vec2(0.0f)) d = std::fabs(stick.x) > std::fabs(stick.y) ? vec2(now.x, 0) : vec2(0, now.y);
    last_stick_ = now;
    return d;
}

// The first step lands on the top-left button; later ones on the nearest button that way,
// favouring those in line with the focus.
void PadMenu::move_focus(vec2 direction) {
    Button* from = focused_.get();
    Button* best = nullptr;
    float best_score = INFINITY;
    for (Button* b : scene().components_of<Button>()) {
        if (b == from || !b->accepts_press() || !b->node().is_descendant_of(node())) continue;
        vec2 p = at(*b);
        float score = -p.y * 4.0f + p.x; // no focus yet: top row first, then from the left
        if (from) {
            vec2 delta = p - at(*from);
            float along = glm::dot(delta, direction);
            if (along <= 1.0f) continue;
            score = along + 3.0f * std::fabs(delta.x * direction.y - delta.y * direction.x);
        }
        if (score < best_score) best_score = score, best = b;
    }
    if (best) focused_ = best;
}

void PadMenu::click_focused() {
    Button* b = focused_.get();
    if (!b || !b->accepts_press()) return;
    b->press();
    b->release(true);
}

void PadMenu::place_highlight() {
    SceneObject* h = highlight.get();
    if (!h) return;
    Button* b = focused_.get();
    h->set_active(b != nullptr);
    if (!b) return;
    h->node().set_position(b->node().position());
    Image* under = h->get_component<Image>();
    const Image* button = b->object().get_component<Image>();
    if (under && button) under->size = button->size + kHighlightMargin;
}

void PadMenu::describe(TypeBuilder<PadMenu>& t) {
    t.field("highlight", &PadMenu::highlight);
    t.field("onBack", &PadMenu::onBack);
}

} // namespace engine
