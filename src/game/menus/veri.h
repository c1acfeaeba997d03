#pragma once
// The company name on a sign in the 3D scene, filled once when the scene starts.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Text.h"

namespace game::menus {

class veri : public engine::Component {
public:
    engine::Weak<engine::TextMesh> sirket; ///< the sign's text: the company name
    engine::Weak<engine::Text> ad;         ///< kept for the scenes; no operation uses it
    engine::Weak<engine::Text> sirad;      ///< kept for the scenes; no operation uses it

    /// sirket <- "companyname".
    void start() override;
    /// Does nothing (the form saves through profilsistem).
    void kaydet() {}

    static void describe(engine::TypeBuilder<veri>& t);
};

} // namespace game::menus
