#pragma once
// Typed names of preference entries. A key knows its text and the type of its value, so a reader
// and a writer of one entry can never disagree on either:
//
//   inline constexpr IntKey Coins{"Coins"};
//   Coins.add(prefs, 500);                      // saturates instead of wrapping
//   inline constexpr ComposedKey<IntKey> Star{"Star"};
//   Star.at(12).write(prefs, 3);                // the entry "Star12"
//
// A composed key is its base text followed by a decimal index with no separator and no leading
// zeros. Absent entries read as 0, 0.0 and "" (Prefs' rule).
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "engine/prefs/Prefs.h"

namespace engine {

/// a + b, held at the ends of the 32-bit range instead of wrapping.
constexpr std::int32_t saturating_add(std::int32_t a, std::int32_t b) {
    const std::int64_t sum = std::int64_t{a} + b;
    if (sum > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (sum < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(sum);
}

/// An integer entry.
struct IntKey {
    std::string_view text; ///< the stored key, exactly as written (case-sensitive)

    std::int32_t read(const Prefs& p) const { return p.get_int(text); }
    void write(Prefs& p, std::int32_t v) const { p.set_int(text, v); }
    /// Adds `delta` (which may be negative), saturating; returns the new value.
    std::int32_t add(Prefs& p, std::int32_t delta) const {
        const std::int32_t v = saturating_add(read(p), delta);
        write(p, v);
        return v;
    }
};

/// A float entry.
struct FloatKey {
    std::string_view text; ///< the stored key, exactly as written (case-sensitive)

    float read(const Prefs& p) const { return p.get_float(text); }
    void write(Prefs& p, float v) const { p.set_float(text, v); }
};

/// A text entry.
struct TextKey {
    std::string_view text; ///< the stored key, exactly as written (case-sensitive)

    std::string read(const Prefs& p) const { return p.get_string(text); }
    void write(Prefs& p, std::string_view v) const { p.set_string(text, v); }
};

/// An entry built from its key's text (the composed key owns the text the key points at).
template <class Key> struct OwnedKey {
    std::string text; ///< base + index
    Key key() const { return Key{text}; }
    auto read(const Prefs& p) const { return key().read(p); }
    template <class V> void write(Prefs& p, V v) const { key().write(p, v); }
};

/// A family of entries of one type: base text + index.
template <class Key> struct ComposedKey {
    std::string_view base; ///< the stored prefix, exactly as written

    /// The entry for `index` ("Star" at 12 is "Star12"). Indices are never negative in the
    /// game's own writes; a negative one still makes a distinct, harmless key ("Star-1").
    OwnedKey<Key> at(int index) const { return {std::string(base) + std::to_string(index)}; }
};

} // namespace engine
