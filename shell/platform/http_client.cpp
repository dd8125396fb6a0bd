#include "http_client.hpp"

#include <map>

#include <libsoup/soup.h>

#include "object_ptr.hpp"

namespace velquora::platform {

struct http_client::impl {
  // No cookie jar is added: page requests carry only the headers the page gives them.
  object_ptr<SoupSession> session{soup_session_new()};
  std::map<std::uint64_t, object_ptr<GCancellable>> pending;
  std::size_t max_body{};
};

namespace {

constexpr auto uri_flags = static_cast<GUriFlags>(SOUP_HTTP_URI_FLAGS);
constexpr gsize read_chunk = 64 * 1024;

// One request through its redirects; deleted when it finishes.
struct exchange {
  std::weak_ptr<http_client::impl> client;
  std::uint64_t id{};
  http_request request;
  url_gate gate;
  std::function<void(result<http_response>)> done;
  std::size_t max_body{};
  int redirects{0};
  object_ptr<GCancellable> cancellable;
  object_ptr<SoupMessage> message;
  object_ptr<GInputStream> stream;
  std::string body;
  guint deadline{0};
  bool timed_out{false};
};

std::string size_text(std::size_t bytes) {
  return bytes % (1u << 20) == 0 ? std::to_string(bytes >> 20) + " MiB" : std::to_string(bytes) + " bytes";
}

void finish(exchange *x, result<http_response> outcome) {
  if (x->deadline) g_source_remove(x->deadline);
  if (auto client = x->client.lock()) {
    const auto it = client->pending.find(x->id);
    if (it != client->pending.end() && it->second.get() == x->cancellable.get()) client->pending.erase(it);
  }
  auto done = std::move(x->done);
  delete x;
  done(std::move(outcome));
}

void fail(exchange *x, GError *e, const char *fallback) {
  error failed{e ? e->message : fallback};
  if (e && g_error_matches(e, G_IO_ERROR, G_IO_ERROR_CANCELLED)) {
    failed.text = x->timed_out ? "request timed out after " + std::to_string(x->request.timeout_ms) + " ms"
                               : "request cancelled";
  }
  if (e) g_error_free(e);
  finish(x, std::move(failed));
}

error too_large(const exchange *x) { return error{"response body is larger than " + size_text(x->max_body)}; }

gboolean on_deadline(gpointer data) {
  auto *x = static_cast<exchange *>(data);
  x->deadline = 0;
  x->timed_out = true;
  g_cancellable_cancel(x->cancellable.get());
  return G_SOURCE_REMOVE;
}

header_list headers_of(SoupMessageHeaders *headers) {
  header_list list;
  SoupMessageHeadersIter iter;
  soup_message_headers_iter_init(&iter, headers);
  const char *name = nullptr, *value = nullptr;
  while (soup_message_headers_iter_next(&iter, &name, &value)) list.emplace_back(name, value);
  return list;
}

bool is_followed_redirect(guint status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// As fetch does: 303 turns anything but HEAD into GET, 301 and 302 turn POST into GET; the body goes with it.
void rewrite_method(http_request &r, guint status) {
  const bool to_get = (status == 303 && r.method != "HEAD") || ((status == 301 || status == 302) && r.method == "POST");
  if (!to_get) return;
  r.method = "GET";
  r.body.reset();
  std::erase_if(r.headers, [](const auto &h) {
    return g_ascii_strncasecmp(h.first.c_str(), "content-", 8) == 0;
  });
}

void start(exchange *x);
void read_more(exchange *x);

void answer(exchange *x) {
  SoupMessage *msg = x->message.get();
  const char *reason = soup_message_get_reason_phrase(msg);
  http_response response{static_cast<int>(soup_message_get_status(msg)), reason ? reason : "", x->request.url,
                         headers_of(soup_message_get_response_headers(msg)), std::move(x->body)};
  finish(x, std::move(response));
}

void on_chunk(GObject *source, GAsyncResult *res, gpointer data) {
  auto *x = static_cast<exchange *>(data);
  GError *e = nullptr;
  GBytes *chunk = g_input_stream_read_bytes_finish(G_INPUT_STREAM(source), res, &e);
  if (!chunk) return fail(x, e, "request failed");
  gsize size = 0;
  const auto *bytes = static_cast<const char *>(g_bytes_get_data(chunk, &size));
  if (size > 0) x->body.append(bytes, size);
  g_bytes_unref(chunk);
  if (size == 0) return answer(x);
  if (x->body.size() > x->max_body) return finish(x, too_large(x));
  read_more(x);
}

void read_more(exchange *x) {
  g_input_stream_read_bytes_async(x->stream.get(), read_chunk, G_PRIORITY_DEFAULT, x->cancellable.get(), on_chunk, x);
}

void on_sent(GObject *source, GAsyncResult *res, gpointer data) {
  auto *x = static_cast<exchange *>(data);
  GError *e = nullptr;
  GInputStream *stream = soup_session_send_finish(SOUP_SESSION(source), res, &e);
  if (!stream) return fail(x, e, "request failed");
  x->stream = object_ptr<GInputStream>{stream};
  SoupMessage *msg = x->message.get();
  const guint status = soup_message_get_status(msg);
  SoupMessageHeaders *headers = soup_message_get_response_headers(msg);
  const char *location = soup_message_headers_get_one(headers, "Location");
  if (is_followed_redirect(status) && location) {
    GUri *next = g_uri_parse_relative(soup_message_get_uri(msg), location, uri_flags, &e);
    if (!next) return fail(x, e, "invalid redirect address");
    g_string_ptr next_url{g_uri_to_string(next)};
    g_uri_unref(next);
    if (++x->redirects > http_client::max_redirects) return finish(x, error{"too many redirects"});
    auto gated = x->gate(next_url.get());
    if (!gated) return finish(x, error{"redirect to an address outside the allowed scope"});
    x->request.url = std::move(*gated);
    rewrite_method(x->request, status);
    return start(x);
  }
  // Refused before reading when the server announces the size; a body without one is counted as it comes.
  if (soup_message_headers_get_encoding(headers) == SOUP_ENCODING_CONTENT_LENGTH &&
      soup_message_headers_get_content_length(headers) > static_cast<goffset>(x->max_body)) {
    return finish(x, too_large(x));
  }
  read_more(x);
}

void start(exchange *x) {
  auto client = x->client.lock();
  if (!client) return finish(x, error{"request cancelled"});
  GError *e = nullptr;
  GUri *parsed = g_uri_parse(x->request.url.c_str(), uri_flags, &e);
  if (!parsed) return fail(x, e, "invalid address");
  // The fragment never goes on the wire.
  GUri *uri = soup_uri_copy(parsed, SOUP_URI_FRAGMENT, nullptr, SOUP_URI_NONE);
  g_uri_unref(parsed);
  SoupMessage *msg = soup_message_new_from_uri(x->request.method.c_str(), uri);
  g_uri_unref(uri);
  if (!msg) return finish(x, error{"unsupported address " + x->request.url});
  x->stream = {};
  x->message = object_ptr<SoupMessage>{msg};
  soup_message_add_flags(msg, SOUP_MESSAGE_NO_REDIRECT);
  SoupMessageHeaders *headers = soup_message_get_request_headers(msg);
  for (const auto &[name, value] : x->request.headers) {
    soup_message_headers_append(headers, name.c_str(), value.c_str());
  }
  if (x->request.body) {
    GBytes *body = g_bytes_new(x->request.body->data(), x->request.body->size());
    soup_message_set_request_body_from_bytes(msg, nullptr, body);
    g_bytes_unref(body);
  }
  soup_session_send_async(client->session.get(), msg, G_PRIORITY_DEFAULT, x->cancellable.get(), on_sent, x);
}

}  // namespace

http_client::http_client(std::size_t max_body) : m_impl{std::make_shared<impl>()} { m_impl->max_body = max_body; }

http_client::~http_client() {
  for (auto &[id, cancellable] : m_impl->pending) g_cancellable_cancel(cancellable.get());
}

void http_client::send(std::uint64_t id, http_request request, url_gate gate,
                       std::function<void(result<http_response>)> done) {
  auto first = gate(request.url);
  if (!first) return done(error{"url not allowed on the configured scope: " + request.url});
  request.url = std::move(*first);
  object_ptr<GCancellable> cancellable{g_cancellable_new()};
  auto *x = new exchange{};
  x->client = m_impl;
  x->id = id;
  x->request = std::move(request);
  x->gate = std::move(gate);
  x->done = std::move(done);
  x->max_body = m_impl->max_body;
  x->cancellable = add_ref(cancellable.get());
  x->deadline = g_timeout_add(x->request.timeout_ms, on_deadline, x);
  m_impl->pending.insert_or_assign(id, std::move(cancellable));
  start(x);
}

void http_client::cancel(std::uint64_t id) {
  if (auto it = m_impl->pending.find(id); it != m_impl->pending.end()) g_cancellable_cancel(it->second.get());
}

}  // namespace velquora::platform
