#pragma once
// The look settings: three skies and the graphics quality, each applied at once.
#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/scene/Registry.h"

namespace game::menus {

class kontrol : public engine::Component {
public:
    engine::MaterialRef bir; ///< first sky material
    engine::MaterialRef iki; ///< second sky material
    engine::MaterialRef uc;  ///< third sky material

    void skydegis();  ///< the scene's sky <- bir
    void skydegis2(); ///< the scene's sky <- iki
    void skydegis3(); ///< the scene's sky <- uc
    void yuksek();    ///< graphics quality 2
    void orta();      ///< graphics quality 1
    void lows();      ///< graphics quality 0

    static void describe(engine::TypeBuilder<kontrol>& t);

private:
    void set_sky(const engine::MaterialRef& material);
};

} // namespace game::menus
