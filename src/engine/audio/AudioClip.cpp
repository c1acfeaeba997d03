/*
 * Converts clip names to and from JSON, checking each name against the known recipes; an empty
 * name is accepted and written back as null.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/ClipRecipes.h"

namespace engine {

bool FieldCodec<AudioClip>::read(AudioClip& v, const json& j, LoadContext&, std::string& err) {
    if (j.is_null()) {
        v = {};
        return true;
    }
    if (!j.is_string()) {
        err = "expected a clip name (one of " + clip_recipe_names() + ") or null";
        return false;
    }
    const std::string& name = j.get_ref<const std::string&>();
    // A refused name returns before v is assigned, so the previous clip stays.
    if (!name.empty() && !find_clip_recipe(name)) {
        err = "no clip is called \"" + name + "\"; the clips are " + clip_recipe_names();
        return false;
    }
    v = AudioClip(name);
    return true;
}

json FieldCodec<AudioClip>::write(const AudioClip& v) { return v.empty() ? json(nullptr) : json(v.name); }

} // namespace engine
