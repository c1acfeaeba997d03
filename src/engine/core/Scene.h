#pragma once
// A loaded scene: owns its objects (in creation order), runs their components' hooks in the
// engine's frame order, and answers searches by path, tag and type.
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Message.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SlotList.h"
#include "engine/core/SceneService.h"
#include "engine/core/TickSet.h"
#include "engine/core/TypeLists.h"

namespace engine {

class Scene {
public:
    Scene(SceneHost& host, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    SceneHost& host() const { return *host_; }
    Engine& engine() const { return host_->engine(); }
    const std::string& name() const { return name_; }

    SceneObject& create_object(std::string name, Node* parent = nullptr);
    /// Destroys at the end of this frame (children too). Until then it still exists.
    void destroy(SceneObject& object);
    void destroy(Component& component);

    /// Active object by path from the top ("Root/Child"); nullptr when absent or inactive.
    SceneObject* find(std::string_view path) const;
    /// Object by path whether active or not (scene references).
    SceneObject* find_any(std::string_view path) const;
    SceneObject* find_with_tag(std::string_view tag) const;
    std::vector<SceneObject*> find_all_with_tag(std::string_view tag) const;
    /// First component of type T on an active object.
    template <class T> T* find_component() const;
    template <class T> std::vector<T*> find_components() const;
    /// The same components as find_components(), as a range that allocates nothing (per-frame use).
    template <class T> class ComponentRange;
    template <class T> ComponentRange<T> components_of() const { return ComponentRange<T>(of_type<T>(), !clearing_); }

    /// Delivers a message to every component of the root object of `from`; false when none took it.
    /// Objects that only group others (no components, such as a level's root in a scene of
    /// several levels) are not roots: the root is the topmost ancestor that has components.
    bool send_message_to_root(const Node& from, std::string_view name, const MessageArg& arg = {});

    /// Every object in creation order. Between frames there are no holes; while destroys are
    /// flushed, a destroyed object's entry is null until the flush ends.
    const std::vector<std::unique_ptr<SceneObject>>& objects() const { return objects_; }
    std::vector<SceneObject*> top_objects() const;
    RoutineScheduler& routines() { return routines_; }

    void add_service(std::unique_ptr<SceneService> service);
    template <class S> S* service() const;
    const std::vector<std::unique_ptr<SceneService>>& services() const { return services_; }

    /// While loading, new components wait for run_creates(); otherwise they are created at once.
    /// The end of a load, and the first starts after it, make up the kept blocks (FreeBlocks.h)
    /// for what comes in play.
    void set_loading(bool loading);
    bool loading() const { return loading_; }

    // Called by SceneObject and Component
    void register_component(Component& c);
    void component_state_changed(Component& c);
    void object_active_changed(SceneObject& object);

    // Frame phases, called by Engine in order
    void run_creates();
    void run_starts();
    void run_fixed_updates();
    void run_updates();
    void run_late_updates();
    void run_paused_updates();
    void flush_destroys();
    /// Destroys everything now (scene unload).
    void clear();

private:
    static constexpr std::size_t kDestroysRoom = 64;
    template <class F> void for_each_running(std::uint8_t tick, F&& f);
    /// Every component that is a T, destroyed or inactive ones too, in creation order.
    /// While the scene closes, the whole list (its hooks may still search).
    template <class T> const std::vector<Component*>& of_type() const {
        return clearing_ ? components_.items() : types_.of<T>(components_.items());
    }
    void destroy_now(SceneObject& object);
    void destroy_component_now(Component& c);
    void refresh_live(Component& c);
    /// Brings the component's bits in ticks_ up to date after its state changed.
    void retick(Component& c);
    /// Closes the holes destroys left in the object and component lists.
    void compact();

    SceneHost* host_;
    std::string name_;
    std::uint64_t next_id_ = 1;
    std::vector<std::unique_ptr<SceneObject>> objects_; // creation order; null: destroyed, until compact()
    std::size_t object_holes_ = 0;
    SlotList<Component> components_;                    // creation order
    TickSet ticks_;                                     // by slot of components_: the ticks each runs (none for a hole)
    mutable TypeLists types_;                           // components by the types searched for
    std::vector<Component*> to_create_;        // awaiting on_create
    std::vector<Weak<SceneObject>> destroy_objects_;
    std::vector<Weak<Component>> destroy_components_;
    std::vector<Weak<SceneObject>> flushing_objects_;   // the destroys being done (kept for its room)
    std::vector<Weak<Component>> flushing_components_;
    RoutineScheduler routines_;
    std::vector<std::unique_ptr<SceneService>> services_;
    bool starts_waiting_ = false; // some component went live since the last pass of starts
    bool clearing_ = false;
    bool loading_ = false;
    bool fresh_ = false; // loaded, its first starts not yet run
};

template <class T> T* Scene::find_component() const {
    for (Component* c : of_type<T>())
        if (auto* t = dynamic_cast<T*>(c); t && !c->pending_destroy() && c->object().active()) return t;
    return nullptr;
}

template <class T> std::vector<T*> Scene::find_components() const {
    std::vector<T*> out;
    for (Component* c : of_type<T>())
        if (auto* t = dynamic_cast<T*>(c); t && !c->pending_destroy() && c->object().active()) out.push_back(t);
    return out;
}

/// Walks the scene's components in creation order, yielding active ones of type T. It reads the
/// list by index, so components added while it runs are simply visited too. A list of T's alone
/// (`typed`) is read without a type test; a closing scene's list of every component is tested.
template <class T> class Scene::ComponentRange {
public:
    ComponentRange(const std::vector<Component*>& list, bool typed) : list_(&list), typed_(typed) {}
    class iterator {
    public:
        iterator(const std::vector<Component*>* list, bool typed, std::size_t i) : list_(list), typed_(typed), i_(i) {
            settle();
        }
        T* operator*() const { return static_cast<T*>((*list_)[i_]); }
        iterator& operator++() { ++i_; settle(); return *this; }
        bool operator!=(const iterator&) const { return i_ < list_->size(); }

    private:
        void settle() {
            while (i_ < list_->size() && !fits((*list_)[i_])) ++i_;
        }
        bool fits(Component* c) const {
            return c && (typed_ || dynamic_cast<T*>(c)) && !c->pending_destroy() && c->object().active();
        }
        const std::vector<Component*>* list_;
        bool typed_;
        std::size_t i_;
    };
    iterator begin() const { return iterator(list_, typed_, 0); }
    iterator end() const { return iterator(list_, typed_, list_->size()); }

private:
    const std::vector<Component*>* list_;
    bool typed_;
};

template <class S> S* Scene::service() const {
    for (auto& s : services_)
        if (auto* t = dynamic_cast<S*>(s.get())) return t;
    return nullptr;
}

} // namespace engine
