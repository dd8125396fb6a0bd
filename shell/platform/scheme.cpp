/*
 * Answers page requests under the app's scheme from the file table. serve_app_origin registers the
 * scheme on a web context together with a heap-allocated scheme_data, and WebKit then calls answer
 * for each request. That checks the origin, fetches the file and returns it as an in-memory stream
 * with its content type.
 */
#include "scheme.hpp"

#include <string>

#include <gio/gio.h>
#include <webkit2/webkit2.h>

#include "context/file_table.hpp"
#include "handle.hpp"
#include "object_ptr.hpp"

namespace velquora::platform {

namespace {

// The origin is a copy, but the file table is borrowed and must outlive the registration.
struct scheme_data {
  const context::file_table *files;
  std::string app_origin;
};

bool on_app_origin(std::string_view uri, std::string_view app_origin) {
  if (!uri.starts_with(app_origin)) return false;
  const auto rest = uri.substr(app_origin.size());
  return rest.empty() || rest[0] == '/' || rest[0] == '?' || rest[0] == '#';
}

void answer(WebKitURISchemeRequest *request, gpointer data) {
  const auto &d = *static_cast<const scheme_data *>(data);
  const std::string uri = webkit_uri_scheme_request_get_uri(request);
  // Another host under the same scheme is not the app origin.
  if (!d.files || !on_app_origin(uri, d.app_origin)) {
    error_handle e{g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "not on the app origin")};
    webkit_uri_scheme_request_finish_error(request, e.get());
    return;
  }
  auto file = context::serve_app_request(*d.files, d.app_origin, uri);
  // Read before the move below, which leaves the string's size unspecified.
  const auto length = static_cast<gint64>(file.bytes.size());
  // GBytes points into this string instead of copying it. The free function deletes it with the
  // last reference, which the stream may hold after this function has returned.
  auto *bytes = new std::string{std::move(file.bytes)};
  bytes_handle owned{g_bytes_new_with_free_func(bytes->data(), bytes->size(),
                                                [](gpointer p) { delete static_cast<std::string *>(p); }, bytes)};
  object_ptr<GInputStream> stream{g_memory_input_stream_new_from_bytes(owned.get())};
  object_ptr<WebKitURISchemeResponse> response{webkit_uri_scheme_response_new(stream.get(), length)};
  webkit_uri_scheme_response_set_status(response.get(), 200, "OK");
  webkit_uri_scheme_response_set_content_type(response.get(), file.content_type.c_str());
  // The content type alone does not reach the page's fetch() as a header.
  SoupMessageHeaders *headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_replace(headers, "Content-Type", file.content_type.c_str());
  webkit_uri_scheme_response_set_http_headers(response.get(), headers);  // takes them
  webkit_uri_scheme_request_finish_with_response(request, response.get());
}

}  // namespace

void serve_app_origin(WebKitWebContext *web_context, const context::application_context &ctx) {
  const std::string scheme = ctx.config.app_origin.substr(0, ctx.config.app_origin.find(':'));
  auto *data = new scheme_data{ctx.files, ctx.config.app_origin};
  webkit_web_context_register_uri_scheme(web_context, scheme.c_str(), answer, data,
                                         [](gpointer p) { delete static_cast<scheme_data *>(p); });
  auto *security = webkit_web_context_get_security_manager(web_context);
  webkit_security_manager_register_uri_scheme_as_secure(security, scheme.c_str());
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme.c_str());
}

}  // namespace velquora::platform
