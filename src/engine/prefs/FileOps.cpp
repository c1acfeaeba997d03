/*
 * Implements the file operations on POSIX calls, plus a size-limited whole-file read. The FileOps
 * methods report failure by their result and leave the reason in errno, which callers read
 * straight afterwards. read_file() instead returns the reason as text and tells a missing file
 * from one that cannot be read.
 */
#include "engine/prefs/FileOps.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

class SystemFileOps final : public FileOps {
public:
    bool make_dirs(const std::filesystem::path& dir) override {
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        // create_directories() reports through ec, so the code is copied to where callers look for
        // it.
        if (ec) errno = ec.value();
        return !ec;
    }
    int create_new(const std::filesystem::path& file) override {
        // O_EXCL fails with EEXIST on a taken name, so no existing file is overwritten and the
        // caller can try another name.
        return ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    }
    bool write(int fd, std::string_view bytes) override {
        while (!bytes.empty()) {
            const ssize_t written = ::write(fd, bytes.data(), bytes.size());
            if (written < 0 && errno == EINTR) continue;
            if (written < 0) return false;
            // write() may take only part of the bytes; the loop goes on with the rest.
            bytes.remove_prefix(static_cast<std::size_t>(written));
        }
        return true;
    }
    bool sync(int fd) override { return ::fsync(fd) == 0; }
    bool close(int fd) override { return ::close(fd) == 0; }
    bool rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        return ::rename(from.c_str(), to.c_str()) == 0;
    }
    bool sync_dir(const std::filesystem::path& dir) override {
        const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) return false;
        const bool synced = ::fsync(fd) == 0;
        // close() may change errno, which must still tell why fsync() failed.
        const int saved = errno;
        ::close(fd);
        errno = saved;
        return synced;
    }
    bool remove(const std::filesystem::path& file) override { return ::unlink(file.c_str()) == 0; }
};

std::string error_text(int code) { return std::strerror(code); }

// Reads up to max_bytes + 1 so that a file over the limit is noticed without reading it all.
std::string read_open_file(int fd, std::size_t max_bytes, std::string& out) {
    char buffer[16384];
    // With a limit of 100, a file of exactly 100 bytes gets one more read, which finds its end; at
    // 101 the loop stops and the error is returned.
    while (out.size() <= max_bytes) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return error_text(errno);
        if (got == 0) return {};
        out.append(buffer, static_cast<std::size_t>(got));
    }
    return "larger than " + std::to_string(max_bytes) + " bytes";
}

} // namespace

std::shared_ptr<FileOps> system_file_ops() {
    static const auto ops = std::make_shared<SystemFileOps>();
    return ops;
}

FileRead read_file(const std::filesystem::path& file, std::size_t max_bytes) {
    FileRead result;
    // Without O_NONBLOCK, opening a FIFO that has no writer would hang before the file type is
    // checked.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // Only a missing file or folder counts as absent; a refused permission, say, gives exists with
    // an error.
    result.exists = fd >= 0 || (errno != ENOENT && errno != ENOTDIR);
    if (fd < 0) {
        if (result.exists) result.error = error_text(errno);
        return result;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) result.error = error_text(errno);
    else if (!S_ISREG(info.st_mode)) result.error = "not a regular file";
    else result.error = read_open_file(fd, max_bytes, result.bytes);
    ::close(fd);
    return result;
}

} // namespace engine
