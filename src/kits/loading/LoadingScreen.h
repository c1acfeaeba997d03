#pragma once
// The loading-screen scene loader: one per scene that loads others behind a loading screen (the
// newest started is `instance`). It knows its scenes by name; loading one shows the screen, fills
// the progress bar over at least `minimumSeconds`, then swaps the scene in.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Registry.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace kits::loading {

class LoadingScreen : public engine::Component {
public:
    inline static engine::Weak<LoadingScreen> instance; ///< the loader of the scene that started last

    std::vector<std::string> scenes;          ///< the scenes it may load, by name
    engine::Weak<engine::SceneObject> screen; ///< the loading screen, shown while loading
    engine::Weak<engine::Image> progressBar;  ///< the bar's fill; its width grows to barWidth
    engine::Weak<engine::Text> percentText;   ///< "40%" beside the bar (optional)
    float barWidth = 600.0f;                  ///< width of the full bar, canvas units
    float minimumSeconds = 0.6f;              ///< the screen shows at least this long, s

    void start() override;
    /// Starts loading scene `name`; false (and nothing happens) when it is not one of `scenes`
    /// or a load is already under way.
    bool load(std::string_view name);
    /// For buttons: load(name).
    void LoadScene(std::string name) { load(name); }
    /// Fraction of the current load done, 0..1; 0 when none runs.
    float progress() const { return progress_; }

    static void describe(engine::TypeBuilder<LoadingScreen>& t);

private:
    engine::Routine loading(std::string name);
    void show_progress(float fraction);

    float progress_ = 0.0f;
    bool busy_ = false;
};

} // namespace kits::loading
