#pragma once
// Opening a web page (store links). The window build hands the address to the desktop's URL
// opener; headless, the request is only logged. Only http and https addresses are opened; the
// address is passed as one argument to the opener and never through a shell.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// Opens `url` in the desktop's browser (window build) or logs it (headless). Anything but an
/// http:// or https:// address is refused with a log line.
void open_url(const std::string& url);

/// Whether `url` is an address open_url() hands on: http or https, no spaces or control bytes.
bool is_openable_url(std::string_view url);

/// Installs the window's opener (nullptr restores the logging one). Returns false when opening fails.
void set_url_opener(std::function<bool(const std::string&)> opener);

} // namespace engine
