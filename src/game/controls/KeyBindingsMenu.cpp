/*
 * Runs the key settings page: start reads the catalogue and cuts it into pages, and show fills the
 * rows of the current one. choose puts a row into waiting_, and update then looks for a key until
 * one is assigned or Escape ends the wait. assign writes the store first and only then looks for a
 * clash and redraws, since every displayed key is read back from the store. Changing page,
 * resetting or closing drops a pending wait.
 */
#include "game/controls/KeyBindingsMenu.h"

#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/GameConfig.h"

namespace game::controls {
namespace {

using engine::KeyCode;

constexpr engine::Color32 kKeyColor{245, 245, 240, 255}, kConflictColor{235, 70, 55, 255};
constexpr const char* kChooseHint = "Choose an action, then press its new key.";

// Relies on the mouse codes from Mouse0 to Mouse6 being consecutive in KeyCode.
bool is_mouse(KeyCode k) { return k >= KeyCode::Mouse0 && k <= KeyCode::Mouse6; }

} // namespace

void KeyBindingsMenu::start() {
    const auto* config = scene().service<engine::GameConfig>();
    groups_ = read_catalogue(config ? config->at("/controls") : nullptr);
    // At least 1, because the loop below steps by this number and would never end on 0.
    const std::size_t rows = std::max<std::size_t>(1, labels.size());
    // Each group starts a page of its own: with 8 rows, a group of 10 actions gives pages starting
    // at actions 0 and 8, the second showing two.
    for (std::size_t g = 0; g < groups_.size(); ++g)
        for (std::size_t first = 0; first < groups_[g].actions.size(); first += rows) pages_.push_back({g, first});
    say(kChooseHint);
    show();
}

void KeyBindingsMenu::update() {
    if (waiting_ < 0) return;
    const engine::Input& in = input();
    // Starts at 1 to pass over code 0. The first match ends the search, so of two keys pressed in
    // the same frame the one with the lower code is taken.
    for (int k = 1; k < static_cast<int>(KeyCode::Count); ++k) {
        auto key = static_cast<KeyCode>(k);
        if (!in.pressed(key) || is_mouse(key)) continue; // the click that chose the row is no key
        // Escape is taken as cancel here, so it can't be bound to an action from this page.
        if (key == KeyCode::Escape) {
            waiting_ = -1;
            say(kChooseHint);
        } else {
            assign(key);
        }
        return;
    }
}

void KeyBindingsMenu::choose(int row) {
    const BindingAction* a = row >= 0 ? action_at(static_cast<std::size_t>(row)) : nullptr;
    // An empty row changes nothing: a row already waiting goes on waiting.
    if (!a) return;
    waiting_ = row;
    say("Press the new key for " + a->label + " (Esc keeps " + key_of(a->key) + ").");
}

void KeyBindingsMenu::nextPage() {
    if (pages_.empty()) return;
    page_ = (page_ + 1) % pages_.size();
    // waiting_ is a row on the visible page, so kept across a page change it would point to a
    // different action.
    waiting_ = -1;
    show();
}

void KeyBindingsMenu::previousPage() {
    if (pages_.empty()) return;
    // The size is added before 1 is taken away because page_ is unsigned: from page 0 of 3 this
    // gives (0 + 3 - 1) % 3 = 2, the last page.
    page_ = (page_ + pages_.size() - 1) % pages_.size();
    waiting_ = -1;
    show();
}

void KeyBindingsMenu::resetAll() {
    engine::Prefs& store = engine().controls();
    // Defaults are not written anywhere: with the store empty, bound_key falls back to the
    // catalogue's keys.
    store.delete_all();
    store.save();
    waiting_ = -1;
    say("Every key is back to its default.");
    show();
}

void KeyBindingsMenu::close() {
    // Otherwise the page, once shown again, would take the next key press as a binding.
    waiting_ = -1;
    object().set_active(false);
}

const BindingAction* KeyBindingsMenu::action_at(std::size_t row) const {
    if (page_ >= pages_.size()) return nullptr;
    const Page& p = pages_[page_];
    const auto& actions = groups_[p.group].actions;
    // Null for a row past the labels or past the group's last action: with 10 actions and a page
    // starting at 8, row 2 is already empty. The pointer leads into groups_, which only start
    // fills.
    return row < labels.size() && p.first + row < actions.size() ? &actions[p.first + row] : nullptr;
}

std::string KeyBindingsMenu::key_of(const std::string& action) const {
    return std::string(bound_key(engine().controls(), groups_, action));
}

// Two actions clash when they would fire on the same keys: the same key, and the same key held
// with it (or none for both).
const BindingAction* KeyBindingsMenu::conflict_of(const BindingAction& a) const {
    // with names an action, not a key, so it is resolved too and the comparison follows a rebound
    // held key.
    const std::string key = key_of(a.key), with = a.with.empty() ? "" : key_of(a.with);
    // Indexes pages_ unchecked: callers pass an action obtained from action_at, which proves the
    // current page exists. Actions of other groups are not compared.
    for (const BindingAction& other : groups_[pages_[page_].group].actions) {
        if (other.key == a.key) continue;
        const std::string other_with = other.with.empty() ? "" : key_of(other.with);
        if (key_of(other.key) == key && other_with == with) return &other;
    }
    return nullptr;
}

void KeyBindingsMenu::assign(KeyCode key) {
    const BindingAction* a = action_at(static_cast<std::size_t>(waiting_));
    // Cleared before the null check, so the wait ends whichever way this returns.
    waiting_ = -1;
    if (!a) return;
    engine::Prefs& store = engine().controls();
    store.set_string(a->key, engine::key_name(key));
    // The linked fields get their own entries in the store, so all of them hold the same key name.
    for (const std::string& also : a->also) store.set_string(also, engine::key_name(key));
    store.save();
    // Must follow the writes, as conflict_of reads keys from the store. A clash is only reported;
    // the new key stays.
    const BindingAction* clash = conflict_of(*a);
    say(clash ? std::string(engine::key_name(key)) + " is also " + clash->label + ": change one of them."
              : a->label + " is now " + std::string(engine::key_name(key)) + ".");
    show();
}

void KeyBindingsMenu::show() {
    if (auto* t = title.get())
        t->text = pages_.empty() ? "No keys to change"
                                 : groups_[pages_[page_].group].name + "  (" + std::to_string(page_ + 1) + "/" +
                                       std::to_string(pages_.size()) + ")";
    // Every row is redrawn, since one new key can create or clear a conflict on another row.
    for (std::size_t row = 0; row < labels.size(); ++row) show_row(row);
}

void KeyBindingsMenu::show_row(std::size_t row) {
    const BindingAction* a = action_at(row);
    if (auto* label = labels[row].get()) label->text = a ? a->label : "";
    // keys may be shorter than labels; a row without a key text still shows its label.
    auto* key = row < keys.size() ? keys[row].get() : nullptr;
    if (!key) return;
    // A chord shows the held key first: A held with B as the action's own key reads "A + B".
    key->text = !a ? "" : a->with.empty() ? key_of(a->key) : key_of(a->with) + " + " + key_of(a->key);
    // A clash holds in both directions, so both actions turn red when they are on the same page.
    key->color = a && conflict_of(*a) ? kConflictColor : kKeyColor;
}

void KeyBindingsMenu::say(const std::string& line) {
    if (auto* h = hint.get()) h->text = line;
}

void KeyBindingsMenu::describe(engine::TypeBuilder<KeyBindingsMenu>& t) {
    t.field("labels", &KeyBindingsMenu::labels);
    t.field("keys", &KeyBindingsMenu::keys);
    t.field("title", &KeyBindingsMenu::title);
    t.field("hint", &KeyBindingsMenu::hint);
    t.op("choose", &KeyBindingsMenu::choose);
    t.op("nextPage", &KeyBindingsMenu::nextPage);
    t.op("previousPage", &KeyBindingsMenu::previousPage);
    t.op("resetAll", &KeyBindingsMenu::resetAll);
    t.op("close", &KeyBindingsMenu::close);
}

} // namespace game::controls
