#pragma once
// The file-system calls behind saving the preferences, behind one small interface so that tests
// can make any one of them fail, or stop the "process" dead at any step of a save.
// Every call that fails leaves errno set to the reason.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class FileOps {
public:
    virtual ~FileOps() = default;
    /// Creates the folder and its parents if missing.
    virtual bool make_dirs(const std::filesystem::path& dir) = 0;
    /// Creates a new file that must not exist yet; returns its descriptor or -1.
    virtual int create_new(const std::filesystem::path& file) = 0;
    /// Writes all of `bytes` at the end of the open file.
    virtual bool write(int fd, std::string_view bytes) = 0;
    /// Flushes the open file's data to the disk.
    virtual bool sync(int fd) = 0;
    /// Closes the open file.
    virtual bool close(int fd) = 0;
    /// Replaces `to` by `from` in one step.
    virtual bool rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    /// Flushes the folder's entries (a rename within it) to the disk.
    virtual bool sync_dir(const std::filesystem::path& dir) = 0;
    /// Deletes the file.
    virtual bool remove(const std::filesystem::path& file) = 0;
};

/// The real calls of this system (POSIX).
std::shared_ptr<FileOps> system_file_ops();

/// Outcome of reading a whole file.
struct FileRead {
    bool exists = false; ///< false when neither the file nor its folder is there
    std::string bytes;   ///< the content, when `error` is empty
    std::string error;   ///< empty on success, else the reason (e.g. "Permission denied")
};

/// Reads a regular file of at most `max_bytes`. Never blocks on a pipe or device.
FileRead read_file(const std::filesystem::path& file, std::size_t max_bytes);

} // namespace engine
