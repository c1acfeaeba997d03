#include "engine/core/Scene.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace engine {

Scene::Scene(SceneHost& host, std::string name)
    : host_(&host), name_(std::move(name)), routines_(host.time()) {
    // Room for a frame's destroys, so destroying in play does not grow the lists.
    destroy_objects_.reserve(kDestroysRoom);
    destroy_components_.reserve(kDestroysRoom);
    flushing_objects_.reserve(kDestroysRoom);
    flushing_components_.reserve(kDestroysRoom);
    host.install_services(*this);
}

Scene::~Scene() {
    clear();
    services_.clear();
}

SceneObject& Scene::create_object(std::string name, Node* parent) {
    objects_.push_back(std::make_unique<SceneObject>(*this, std::move(name), next_id_++));
    SceneObject& o = *objects_.back();
    o.slot_ = objects_.size() - 1;
    if (parent) o.node().set_parent(parent, false);
    return o;
}

void Scene::destroy(SceneObject& object) {
    if (object.pending_destroy_) return;
    object.pending_destroy_ = true;
    for (Node* child : object.node().children()) destroy(child->object());
    for (auto& c : object.components_) {
        c->pending_destroy_ = true;
        retick(*c);
    }
    destroy_objects_.emplace_back(&object);
}

void Scene::destroy(Component& c) {
    if (c.pending_destroy_) return;
    c.pending_destroy_ = true;
    retick(c);
    destroy_components_.emplace_back(&c);
}

SceneObject* Scene::find_any(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (const auto& o : objects_) {
        if (!o || o->node().parent() || o->name() != head || o->pending_destroy_) continue;
        if (slash == std::string_view::npos) return o.get();
        if (Node* n = o->node().child(path.substr(slash + 1))) return &n->object();
    }
    return nullptr;
}

SceneObject* Scene::find(std::string_view path) const {
    SceneObject* o = find_any(path);
    return o && o->active() ? o : nullptr;
}

SceneObject* Scene::find_with_tag(std::string_view tag) const {
    for (const auto& o : objects_)
        if (o && o->tag() == tag && o->active() && !o->pending_destroy_) return o.get();
    return nullptr;
}

std::vector<SceneObject*> Scene::find_all_with_tag(std::string_view tag) const {
    std::vector<SceneObject*> out;
    for (const auto& o : objects_)
        if (o && o->tag() == tag && o->active() && !o->pending_destroy_) out.push_back(o.get());
    return out;
}

std::vector<SceneObject*> Scene::top_objects() const {
    std::vector<SceneObject*> out;
    for (const auto& o : objects_)
        if (o && !o->node().parent()) out.push_back(o.get());
    return out;
}

bool Scene::send_message_to_root(const Node& from, std::string_view name, const MessageArg& arg) {
    SceneObject* top = &const_cast<Node&>(from).object();
    for (Node* n = top->node().parent(); n; n = n->parent())
        if (!n->object().components_.empty()) top = &n->object();
    SceneObject& root = *top;
    bool taken = false;
    for (std::size_t i = 0; i < root.components_.size(); ++i) {
        Component* c = root.components_[i].get();
        if (!c->pending_destroy_ && c->on_message(name, arg)) taken = true;
    }
    return taken;
}

void Scene::add_service(std::unique_ptr<SceneService> service) { services_.push_back(std::move(service)); }

void Scene::set_loading(bool loading) {
    loading_ = loading;
    if (!loading_ && !host_->holding_creates()) run_creates();
    if (!loading_) free_blocks::top_up();
    fresh_ = !loading_;
}

void Scene::register_component(Component& c) {
    components_.add(&c, c.scene_slot_);
    ticks_.resize(components_.items().size());
    types_.added(c);
    to_create_.push_back(&c);
    if (!loading_ && !host_->holding_creates()) run_creates();
}

void Scene::run_creates() {
    // on_create may add components; they join the list and are created in this same pass.
    for (std::size_t i = 0; i < to_create_.size(); ++i) {
        Component* c = to_create_[i];
        if (c->created_) continue;
        c->created_ = true;
        c->on_create();
        refresh_live(*c);
    }
    to_create_.clear();
}

void Scene::refresh_live(Component& c) {
    bool should = c.created_ && c.enabled_ && !c.pending_destroy_ && c.object_->active();
    if (should == c.live_) return;
    c.live_ = should;
    retick(c);
    if (should) {
        starts_waiting_ = starts_waiting_ || !c.started_;
        c.on_enable();
    } else {
        // Deactivating an object ends its routines; disabling a component alone does not.
        if (!c.object_->active()) routines_.stop_all(c);
        c.on_disable();
    }
}

void Scene::component_state_changed(Component& c) { refresh_live(c); }

void Scene::object_active_changed(SceneObject& object) {
    for (std::size_t i = 0; i < object.components_.size(); ++i) refresh_live(*object.components_[i]);
    for (Node* child : object.node().children()) object_active_changed(child->object());
}

void Scene::retick(Component& c) {
    if (components_.contains(&c, c.scene_slot_)) ticks_.set(c.scene_slot_, c.ticks());
}

template <class F> void Scene::for_each_running(std::uint8_t tick, F&& f) {
    // Components added meanwhile join at the end and are visited too.
    const int kind = std::countr_zero(tick);
    for (std::size_t i = ticks_.next(0, kind); i < ticks_.size(); i = ticks_.next(i + 1, kind)) {
        Component* c = components_.items()[i];
        f(*c);
        if (c->skips_ & tick) ticks_.set(i, c->ticks());
    }
}

void Scene::run_starts() {
    // Only a component going live can be waiting for its start: most frames there is none. One
    // that goes live during this pass, behind the pass, is seen by the next.
    if (!std::exchange(starts_waiting_, false)) return;
    const auto& list = components_.items();
    for (std::size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i];
        if (!c || c->started_ || !c->live_ || c->pending_destroy_) continue;
        c->started_ = true;
        retick(*c);
        c->start();
    }
    // The first starts of a scene start its routines and add parts of its own: make up the kept
    // blocks again after them, so play finds them all.
    if (std::exchange(fresh_, false)) free_blocks::top_up();
}

void Scene::run_fixed_updates() { for_each_running(Component::kSkipsFixedUpdate, [](Component& c) { c.fixed_update(); }); }
void Scene::run_updates() { for_each_running(Component::kSkipsUpdate, [](Component& c) { c.update(); }); }
void Scene::run_late_updates() { for_each_running(Component::kSkipsLateUpdate, [](Component& c) { c.late_update(); }); }
void Scene::run_paused_updates() { for_each_running(Component::kSkipsPausedUpdate, [](Component& c) { c.paused_update(); }); }

void Scene::destroy_component_now(Component& c) {
    if (c.live_) {
        c.live_ = false;
        c.on_disable();
    }
    routines_.stop_all(c);
    if (c.created_) c.on_destroy();
    if (components_.contains(&c, c.scene_slot_)) ticks_.set(c.scene_slot_, 0);
    components_.remove(&c, c.scene_slot_);
    if (!clearing_) types_.removed(c); // a closing scene forgets them all at once
    if (!c.created_) std::erase(to_create_, &c); // only components of a load in progress wait there
}

void Scene::destroy_now(SceneObject& object) {
    while (!object.node().children().empty()) destroy_now(object.node().children().back()->object());
    for (auto& c : object.components_) destroy_component_now(*c);
    object.node().detach_all();
    if (object.slot_ < objects_.size() && objects_[object.slot_].get() == &object) {
        objects_[object.slot_].reset();
        ++object_holes_;
    }
}

void Scene::flush_destroys() {
    // Destroys may queue further destroys (on_destroy of one destroys another): loop until quiet.
    while (!destroy_components_.empty() || !destroy_objects_.empty()) {
        // Swapped, not moved: both lists keep their room for the next frame's destroys.
        flushing_components_.swap(destroy_components_);
        for (auto& w : flushing_components_)
            if (Component* c = w.get()) {
                destroy_component_now(*c);
                // Free only this one: others marked on the same object still need their own
                // on_disable and on_destroy.
                std::erase_if(c->object().components_, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
            }
        flushing_components_.clear();
        flushing_objects_.swap(destroy_objects_);
        for (auto& w : flushing_objects_)
            if (SceneObject* o = w.get()) destroy_now(*o);
        flushing_objects_.clear();
    }
    compact();
}

void Scene::compact() {
    if (components_.size() != components_.items().size()) {
        components_.compact([](Component& c) -> std::size_t& { return c.scene_slot_; });
        const auto& list = components_.items();
        ticks_.resize(list.size());
        for (std::size_t i = 0; i < list.size(); ++i) ticks_.set(i, list[i]->ticks());
    }
    if (object_holes_ == 0) return;
    std::erase(objects_, nullptr);
    for (std::size_t i = 0; i < objects_.size(); ++i) objects_[i]->slot_ = i;
    object_holes_ = 0;
}

void Scene::clear() {
    if (clearing_) return;
    clearing_ = true;
    types_.clear();
    for (auto& o : objects_)
        if (o && !o->node().parent()) destroy(*o);
    flush_destroys();
    objects_.clear();
    components_.clear();
    ticks_.resize(0);
    object_holes_ = 0;
    clearing_ = false;
}

} // namespace engine
