/*
 * Checks an address, logs the request and passes it to the installed opener, if there is one; a
 * function-local static holds that opener.
 */
#include "engine/app/OpenUrl.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

std::function<bool(const std::string&)>& opener() {
    static std::function<bool(const std::string&)> f;
    return f;
}

} // namespace

bool is_openable_url(std::string_view url) {
    bool web = url.starts_with("https://") || url.starts_with("http://");
    // The unsigned type matters: where char is signed, a byte of 0x80 or more would be negative
    // and count as a control byte.
    for (unsigned char c : url)
        if (c <= ' ' || c == 0x7f) return false;
    return web;
}

void open_url(const std::string& url) {
    if (!is_openable_url(url)) return Log::write("open URL refused (only http and https addresses open): " + url);
    Log::write("open URL: " + url);
    if (opener() && !opener()(url)) Log::write("open URL failed: " + url);
}

void set_url_opener(std::function<bool(const std::string&)> f) { opener() = std::move(f); }

} // namespace engine
