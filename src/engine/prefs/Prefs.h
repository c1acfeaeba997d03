#pragma once
// The preferences store: everything the game remembers between runs, as integer, float and text
// entries by key. Reads and writes act on memory at once; save() puts the whole store on disk
// atomically, so a crash at any moment leaves either the previous save or the new one.
// A file that cannot be used is moved aside (never deleted) and the store starts empty.
#include "engine/prefs/FileOps.h"
#include "engine/prefs/PrefValue.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Prefs {
public:
    /// Name of the store's file inside its data folder.
    static constexpr const char* file_name = "prefs.json";
    /// Largest file read (bytes); a bigger one is treated as unusable.
    static constexpr std::size_t max_file_bytes = 16 << 20;

    /// The store kept in `dir`/prefs.json; the folder is created by the first save. Leftovers of
    /// an interrupted save are removed. `ops` makes the saves and moves a bad file aside.
    static Prefs open(const std::filesystem::path& dir, std::shared_ptr<FileOps> ops = system_file_ops());
    /// The same kind of store kept in any file (the player's key bindings use one).
    static Prefs open_file(const std::filesystem::path& file, std::shared_ptr<FileOps> ops = system_file_ops());
    /// A store with no file: save() writes nothing and succeeds.
    static Prefs in_memory();

    /// A store moves but is never copied: two copies would overwrite each other's saves.
    Prefs(Prefs&&) = default;
    Prefs& operator=(Prefs&&) = default;

    /// The integer at `key`; 0 when absent or when the entry is not an integer.
    std::int32_t get_int(std::string_view key) const;
    /// The float at `key`; 0.0 when absent or when the entry is not a float.
    float get_float(std::string_view key) const;
    /// The text at `key` (UTF-8); "" when absent or when the entry is not a text.
    std::string get_string(std::string_view key) const;
    /// The text at `key` in place, without a copy; "" when absent or not a text. It stays valid
    /// until the entry is changed or deleted.
    std::string_view view_string(std::string_view key) const;
    /// Whether `key` holds an entry of any type.
    bool has_key(std::string_view key) const;

    /// Stores an integer at `key`, replacing any entry of any type. Bytes of the key that are not
    /// UTF-8 are stored as U+FFFD, with a log line; the same holds for texts.
    void set_int(std::string_view key, std::int32_t value);
    /// Stores a float at `key` exactly (NaN and infinities included).
    void set_float(std::string_view key, float value);
    /// Stores a UTF-8 text at `key`.
    void set_string(std::string_view key, std::string_view value);
    /// Removes the entry at `key`, if any.
    void delete_key(std::string_view key);
    /// Removes every entry.
    void delete_all();

    /// Writes the whole store to its file now, unless the file already holds every entry as it
    /// is (read from it or saved, and not changed since). On failure returns false and logs one
    /// line; the entries stay in memory, the file keeps its last saved content and the next save
    /// tries again. Never throws.
    bool save();

    /// Every entry, sorted by key (for the state hash and the scenario runner).
    const PrefMap& entries() const;
    /// The store's file; empty for an in-memory store.
    const std::filesystem::path& file() const;

private:
    Prefs(std::filesystem::path file, std::shared_ptr<FileOps> ops);
    void load();
    void set_aside(const std::string& reason);
    void set(std::string_view key, PrefValue value);
    template <class T> const T* find(std::string_view key) const;

    std::filesystem::path file_;
    std::shared_ptr<FileOps> ops_;
    PrefMap entries_;
    bool bad_file_in_place_ = false; // an unusable file that could not be moved aside: never overwrite it
    bool unsaved_ = true;            // the file does not hold the entries as they are
};

} // namespace engine
