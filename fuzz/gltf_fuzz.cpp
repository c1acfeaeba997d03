// Fuzz target: the glTF reader. The first byte picks the form: even, the rest is a binary .glb;
// odd, a text .gltf. The model loads (and then places its parts, as a renderer does) or is refused
// with a one-line reason naming the file; nothing may crash, hang or leak.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/render/GltfReader.h"

namespace {

namespace fs = std::filesystem;

const fs::path& scratch_dir() {
    static const fs::path dir = [] {
        std::string pattern = (fs::temp_directory_path() / "boomyard-fuzz-XXXXXX").string();
        return fs::path(::mkdtemp(pattern.data()));
    }();
    return dir;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const fs::path file = scratch_dir() / (data[0] & 1 ? "model.gltf" : "model.glb");
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data) + 1,
                                                                   static_cast<std::streamsize>(size - 1));
    std::string error;
    const auto model = engine::GltfReader::load(file, error);
    if (!model) {
        if (error.empty() || error.find('\n') != std::string::npos) std::abort();
        return 0;
    }
    model->placed(-1);
    model->radius(-1);
    for (int n = 0; n < static_cast<int>(model->nodes().size()) && n < 8; ++n) model->radius(n);
    return 0;
}
