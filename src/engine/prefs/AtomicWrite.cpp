#include "engine/prefs/AtomicWrite.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace engine {
namespace {

// Temporary files are "<name>.tmp-<pid>-<n>"; the prefix tells leftovers apart from other files.
std::string temp_prefix(const std::filesystem::path& file) { return file.filename().string() + ".tmp-"; }

std::string failed(std::string_view step) { return std::string(step) + ": " + std::strerror(errno); }

// Creates a temporary file that no other writer uses; stores its path and returns its descriptor.
int create_temp(FileOps& ops, const std::filesystem::path& file, std::filesystem::path& temp) {
    static std::atomic<unsigned> counter = 0;
    constexpr int attempts = 16;
    for (int i = 0; i < attempts; ++i) {
        const auto name = temp_prefix(file) + std::to_string(::getpid()) + "-" + std::to_string(counter++);
        temp = file.parent_path() / name;
        if (const int fd = ops.create_new(temp); fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Fills, flushes and closes the temporary file; returns "" or the failed step.
std::string fill_temp(FileOps& ops, int fd, std::string_view bytes) {
    std::string error;
    if (!ops.write(fd, bytes)) error = failed("writing the temporary file");
    else if (!ops.sync(fd)) error = failed("flushing the temporary file");
    if (!ops.close(fd) && error.empty()) error = failed("closing the temporary file");
    return error;
}

} // namespace

std::string write_atomically(FileOps& ops, const std::filesystem::path& file, std::string_view bytes) {
    const auto dir = file.parent_path();
    if (!ops.make_dirs(dir)) return failed("creating the folder " + dir.string());
    std::filesystem::path temp;
    const int fd = create_temp(ops, file, temp);
    if (fd < 0) return failed("creating a temporary file in " + dir.string());
    std::string error = fill_temp(ops, fd, bytes);
    if (error.empty() && !ops.rename(temp, file)) error = failed("renaming the temporary file");
    if (!error.empty()) {
        ops.remove(temp);
        return error;
    }
    return ops.sync_dir(dir) ? std::string() : failed("flushing the folder " + dir.string());
}

void remove_leftover_temps(const std::filesystem::path& file) {
    const auto prefix = temp_prefix(file);
    std::error_code ec;
    for (std::filesystem::directory_iterator it(file.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code ignored; // a leftover that cannot be removed is harmless: it is never read
        if (it->path().filename().string().starts_with(prefix)) std::filesystem::remove(it->path(), ignored);
    }
}

} // namespace engine
