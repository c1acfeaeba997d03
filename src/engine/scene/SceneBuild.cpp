/*
 * Extends a value's JSON path one key or index at a time and turns it into error text, of which
 * the build keeps the first.
 */
#include "engine/scene/SceneBuild.h"

#include <cctype>


namespace engine {
namespace {

bool plain_key(std::string_view key) {
    if (key.empty() || key.size() > 64) return false;
    for (char c : key)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return true;
}

} // namespace

Where Where::at(std::string_view key) const {
    Where w = *this;
    // From "objects[3]", key "name" gives "objects[3].name"; a key with a space or dot goes in
    // brackets instead, so it can't be mistaken for path steps.
    if (plain_key(key)) w.path += (path.empty() ? "" : ".") + std::string(key);
    else w.path += "[" + quote_text(key) + "]";
    return w;
}

Where Where::at(std::size_t index) const {
    Where w = *this;
    w.path += "[" + std::to_string(index) + "]";
    return w;
}

std::string Where::message(std::string_view reason) const {
    std::string text = file + ": ";
    if (!path.empty()) text += path + ": ";
    text += reason;
    if (!context.empty()) text += " (" + context + ")";
    return text;
}

bool SceneBuild::fail(const Where& where, std::string_view reason) {
    if (error.empty()) error = where.message(reason);
    return false;
}

} // namespace engine
