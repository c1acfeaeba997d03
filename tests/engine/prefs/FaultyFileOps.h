#pragma once
// A file system that breaks on purpose. Calls go to the real one until call number `fault_at`
// (counting from 0), which fails with EIO. With Mode::fail_once the calls after it work again;
// with Mode::die every later call fails too, as if the process had died at that call, and a
// write that dies puts the first half of its bytes on disk (a torn write).
#include "engine/prefs/FileOps.h"

#include <cerrno>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace prefs_test {

class FaultyFileOps final : public engine::FileOps {
public:
    enum class Mode { fail_once, die };

    FaultyFileOps(int fault_at, Mode mode) : fault_at_(fault_at), mode_(mode) {}
    // A dead process's descriptors are closed by its exit.
    ~FaultyFileOps() override {
        for (const int fd : open_) ::close(fd);
    }

    /// Whether the fault was reached.
    bool faulted() const { return static_cast<int>(calls.size()) > fault_at_; }
    /// The name of every call made, in order.
    std::vector<std::string> calls;

    bool make_dirs(const std::filesystem::path& dir) override { return pass("make_dirs") && real_->make_dirs(dir); }
    int create_new(const std::filesystem::path& file) override {
        const int fd = pass("create_new") ? real_->create_new(file) : -1;
        if (fd >= 0) open_.insert(fd);
        return fd;
    }
    bool write(int fd, std::string_view bytes) override {
        if (pass("write")) return real_->write(fd, bytes);
        if (mode_ == Mode::die) real_->write(fd, bytes.substr(0, bytes.size() / 2));
        errno = EIO;
        return false;
    }
    bool sync(int fd) override { return pass("sync") && real_->sync(fd); }
    bool close(int fd) override {
        if (!pass("close")) return false;
        open_.erase(fd);
        return real_->close(fd);
    }
    bool rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        return pass("rename") && real_->rename(from, to);
    }
    bool sync_dir(const std::filesystem::path& dir) override { return pass("sync_dir") && real_->sync_dir(dir); }
    bool remove(const std::filesystem::path& file) override { return pass("remove") && real_->remove(file); }

private:
    // Records the call; false (errno EIO) when it is the fault or comes after a death.
    bool pass(const char* name) {
        const int call = static_cast<int>(calls.size());
        calls.emplace_back(name);
        const bool works = call < fault_at_ || (call > fault_at_ && mode_ == Mode::fail_once);
        if (!works) errno = EIO;
        return works;
    }

    int fault_at_;
    Mode mode_;
    std::shared_ptr<engine::FileOps> real_ = engine::system_file_ops();
    std::set<int> open_;
};

} // namespace prefs_test
