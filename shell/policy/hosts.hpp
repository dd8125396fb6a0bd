#pragma once
// Host names the window policies agree on.
//
// The app origin is a custom scheme on "localhost". WebKitGTK serves the embedded files through that scheme
// and carries page commands over its script message handler, so there is no separate http host for either:
// "localhost" stands in for the asset host and for the command-bridge host in the navigation filter of
// document windows. The isolation script leaves no http host open for them (isolated_preview.js).

#include <string_view>

namespace velquora::policy {

inline constexpr std::string_view loopback_host = "localhost";
inline constexpr std::string_view asset_host = "localhost";
inline constexpr std::string_view bridge_host = "localhost";

}  // namespace velquora::policy
