/*
 * Keeps preference entries in memory and moves them between there and one JSON file. Opening loads
 * the file through read_file and decode_prefs; a file that fails either step goes to set_aside and
 * the store starts empty. Every setter ends in set(), which repairs the key and marks the store
 * unsaved, and every typed getter goes through find(). save() relies on two flags: unsaved_ says
 * whether there is anything to write, and bad_file_in_place_ forbids writing.
 */
#include "engine/prefs/Prefs.h"

#include "engine/core/Log.h"
#include "engine/prefs/AtomicWrite.h"
#include "engine/prefs/BadFile.h"
#include "engine/prefs/PrefsCodec.h"
#include "engine/prefs/Utf8.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

// `text` made valid UTF-8; a log line tells when bytes had to be replaced.
std::string checked_utf8(std::string_view text, std::string_view what) {
    std::string valid = repair_utf8(text);
    // The log line quotes the repaired text, because dump() throws on bytes that are not UTF-8.
    if (valid != text)
        Log::write("prefs: " + std::string(what) + " " + nlohmann::json(valid).dump() +
                   " had bytes that are not UTF-8; they were stored as U+FFFD");
    return valid;
}

} // namespace

Prefs::Prefs(std::filesystem::path file, std::shared_ptr<FileOps> ops) : file_(std::move(file)), ops_(std::move(ops)) {}

Prefs Prefs::open(const std::filesystem::path& dir, std::shared_ptr<FileOps> ops) {
    // An empty folder means the current one, giving "./prefs.json".
    return open_file((dir.empty() ? std::filesystem::path(".") : dir) / file_name, std::move(ops));
}

Prefs Prefs::open_file(const std::filesystem::path& file, std::shared_ptr<FileOps> ops) {
    Prefs store(file, std::move(ops));
    store.load();
    return store;
}

Prefs Prefs::in_memory() { return Prefs({}, nullptr); }

void Prefs::load() {
    remove_leftover_temps(file_);
    const FileRead read = read_file(file_, max_file_bytes);
    // With no file, unsaved_ stays true, so the first save creates one even if nothing was set.
    if (!read.exists) return;
    DecodedPrefs decoded = read.error.empty() ? decode_prefs(read.bytes) : DecodedPrefs{{}, "cannot read it: " + read.error};
    if (!decoded.error.empty()) return set_aside(decoded.error);
    entries_ = std::move(decoded.entries);
    unsaved_ = false;
}

void Prefs::set_aside(const std::string& reason) {
    const MovedAside moved = move_aside(*ops_, file_);
    // An empty target path means the move failed. The flag then makes each save() fail, which
    // keeps the player's old file intact.
    bad_file_in_place_ = moved.to.empty();
    const std::string fate = bad_file_in_place_
        ? "could not move it aside (" + moved.error + "), so it stays in place and will not be overwritten"
        : "moved it to " + moved.to.string();
    Log::write("prefs: " + file_.string() + " is unusable (" + reason + "); " + fate + "; starting with empty preferences");
}

template <class T> const T* Prefs::find(std::string_view key) const {
    const auto it = entries_.find(key);
    // get_if gives nullptr for an entry of another type, so the getters treat a mistyped entry
    // just like an absent one.
    return it == entries_.end() ? nullptr : std::get_if<T>(&it->second);
}

std::int32_t Prefs::get_int(std::string_view key) const {
    const auto* value = find<std::int32_t>(key);
    return value ? *value : 0;
}

float Prefs::get_float(std::string_view key) const {
    const auto* value = find<float>(key);
    return value ? *value : 0.0f;
}

std::string Prefs::get_string(std::string_view key) const {
    const auto* value = find<std::string>(key);
    return value ? *value : std::string();
}

std::string_view Prefs::view_string(std::string_view key) const {
    const auto* value = find<std::string>(key);
    return value ? std::string_view(*value) : std::string_view();
}

bool Prefs::has_key(std::string_view key) const { return entries_.find(key) != entries_.end(); }

void Prefs::set(std::string_view key, PrefValue value) {
    // Keys that differ only in bad bytes can become the same key here, and the later value then
    // replaces the earlier one.
    entries_.insert_or_assign(checked_utf8(key, "the key"), std::move(value));
    unsaved_ = true;
}

void Prefs::set_int(std::string_view key, std::int32_t value) { set(key, value); }
void Prefs::set_float(std::string_view key, float value) { set(key, value); }
void Prefs::set_string(std::string_view key, std::string_view value) { set(key, checked_utf8(value, "the text")); }

void Prefs::delete_key(std::string_view key) {
    // Deleting an absent key leaves unsaved_ alone, so it causes no write.
    if (const auto it = entries_.find(key); it != entries_.end()) {
        entries_.erase(it);
        unsaved_ = true;
    }
}

void Prefs::delete_all() {
    entries_.clear();
    unsaved_ = true;
}

bool Prefs::save() {
    // Returning early for an empty path also keeps save() from using the null ops_ of an in-memory
    // store.
    if (file_.empty() || (!unsaved_ && !bad_file_in_place_)) return true;
    const std::string error = bad_file_in_place_
        ? "an unusable file is in its place and is kept"
        : write_atomically(*ops_, file_, encode_prefs(entries_));
    if (error.empty()) {
        // Cleared only after a successful write, so a failed save is tried again by the next call.
        unsaved_ = false;
        return true;
    }
    Log::write("prefs: could not save " + file_.string() + " (" + error + "); the preferences stay in memory");
    return false;
}

const PrefMap& Prefs::entries() const { return entries_; }
const std::filesystem::path& Prefs::file() const { return file_; }

} // namespace engine
