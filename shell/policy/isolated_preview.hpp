#pragma once
// Isolated preview mode: windows without stored website data and without network access from page script.

#include <string_view>

namespace velquora::policy {

// Whether VELQUORA_ISOLATED_PREVIEW is present (any value, the empty one included). Read afresh on every
// call, so a change while the program runs affects the windows created afterwards.
bool isolated_preview_enabled();

// Blocks fetch, XMLHttpRequest.open and navigator.sendBeacon for http(s) addresses off the app's own hosts.
std::string_view isolated_preview_script();

// The script a window gets first: the isolation script when isolated, else the empty one, so every window
// carries the same number and order of initialization scripts.
std::string_view first_init_script(bool isolated);

}  // namespace velquora::policy
