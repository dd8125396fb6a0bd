#pragma once
// Host names the window policies agree on.
//
// The app origin is a custom scheme on "localhost". WebKitGTK serves the embedded files through that scheme
// and carries page commands over its script message handler, so there is no separate http host for either:
// "localhost" stands in for the asset host and for the command-bridge host. The navigation filter of document
// windows and the isolation script (isolated_preview.js, which names the same hosts) must stay in step.

#include <string_view>

namespace velquora::policy {

inline constexpr std::string_view loopback_host = "localhost";
inline constexpr std::string_view asset_host = "localhost";
inline constexpr std::string_view bridge_host = "localhost";

}  // namespace velquora::policy
