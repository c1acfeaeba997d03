#pragma once
// A model, or one node of it, as scene files name it in the "mesh" key or a renderer's "model"
// field: "crate" (the whole of content/models/crate.glb, or .gltf) or "truck_tractor#cab" (that
// node and what hangs below it, drawn at the scene object: the object's pose moves the node).
// Files are read once a process and shared.
#include <memory>
#include <string>

#include "engine/render/Model.h"
#include "engine/scene/FieldCodec.h"

namespace engine {

struct ModelRef {
    std::string name;                   ///< as written ("truck_tractor#cab"); empty: none
    std::shared_ptr<const Model> model; ///< nullptr: none
    int node = -1;                      ///< the node drawn; -1: the whole model

    explicit operator bool() const { return model != nullptr; }
};

template <> struct FieldCodec<ModelRef> {
    static const char* label() { return "model name"; }
    static bool read(ModelRef& v, const json& j, LoadContext& ctx, std::string& err);
    static json write(const ModelRef& v);
};

} // namespace engine
