#pragma once
// Writes a generated model as a binary glTF 2.0 file: one buffer, a mesh a node with one
// primitive a finish, the finishes as metallic-roughness materials, each node's frame as its
// matrix. The game's left-handed axes become glTF's right-handed ones by mirroring x.
#include <filesystem>
#include <string>

#include "ModelSource.h"

namespace modelgen {

/// False with `error` when the file cannot be written.
bool write_glb(const ModelSource& model, const std::filesystem::path& file, std::string& error);

} // namespace modelgen
