#pragma once
// How a controller's wheel record shows in dumps and the inspector. The records are built at
// start from the wheel lists, so a scene file cannot set them.
#include <string>
#include <type_traits>

#include "engine/core/Node.h"
#include "engine/scene/FieldCodec.h"

namespace engine {

template <class W> struct FieldCodec<W, std::void_t<typename W::wheel_record_tag>> {
    static const char* label() { return "wheel record"; }
    static bool read(W&, const json&, LoadContext&, std::string& err) {
        err = "wheel records are built at start from the wheel lists; set WColForward, WColBack, wheelsF and wheelsB";
        return false;
    }
    static json write(const W& w) {
        return {{"wheelTransform", FieldCodec<Weak<Node>>::write(w.wheelTransform)},
                {"col", FieldCodec<decltype(w.col)>::write(w.col)},
                {"wheelStartPos", FieldCodec<vec3>::write(w.wheelStartPos)},
                {"rotation", FieldCodec<float>::write(w.rotation)}};
    }
};

} // namespace engine
