#include "http_client.hpp"

#include <map>

#include <libsoup/soup.h>

#include "object_ptr.hpp"

namespace velquora::platform {

struct http_client::impl {
  // No cookie jar is added: page requests carry only the headers the page gives them.
  object_ptr<SoupSession> session{soup_session_new()};
  std::map<std::uint64_t, object_ptr<GCancellable>> pending;
};

namespace {

constexpr auto uri_flags = static_cast<GUriFlags>(SOUP_HTTP_URI_FLAGS);

// One request through its redirects; deleted when it finishes.
struct exchange {
  std::weak_ptr<http_client::impl> client;
  std::uint64_t id{};
  http_request request;
  url_gate gate;
  std::function<void(result<http_response>)> done;
  int redirects{0};
  object_ptr<GCancellable> cancellable;
  object_ptr<SoupMessage> message;
};

void finish(exchange *x, result<http_response> outcome) {
  if (auto client = x->client.lock()) {
    const auto it = client->pending.find(x->id);
    if (it != client->pending.end() && it->second.get() == x->cancellable.get()) client->pending.erase(it);
  }
  auto done = std::move(x->done);
  delete x;
  done(std::move(outcome));
}

error error_of(GError *e, const char *fallback) {
  error failed{e ? e->message : fallback};
  if (e && g_error_matches(e, G_IO_ERROR, G_IO_ERROR_CANCELLED)) failed.text = "request cancelled";
  if (e) g_error_free(e);
  return failed;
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

void on_read(GObject *source, GAsyncResult *res, gpointer data) {
  auto *x = static_cast<exchange *>(data);
  GError *e = nullptr;
  GBytes *body = soup_session_send_and_read_finish(SOUP_SESSION(source), res, &e);
  if (!body) return finish(x, error_of(e, "request failed"));
  SoupMessage *msg = x->message.get();
  const guint status = soup_message_get_status(msg);
  SoupMessageHeaders *headers = soup_message_get_response_headers(msg);
  const char *location = soup_message_headers_get_one(headers, "Location");
  if (is_followed_redirect(status) && location) {
    g_bytes_unref(body);
    GUri *next = g_uri_parse_relative(soup_message_get_uri(msg), location, uri_flags, &e);
    if (!next) return finish(x, error_of(e, "invalid redirect address"));
    g_string_ptr next_url{g_uri_to_string(next)};
    g_uri_unref(next);
    if (++x->redirects > http_client::max_redirects) return finish(x, error{"too many redirects"});
    auto gated = x->gate(next_url.get());
    if (!gated) return finish(x, error{"redirect to an address outside the allowed scope"});
    x->request.url = std::move(*gated);
    rewrite_method(x->request, status);
    return start(x);
  }
  gsize size = 0;
  const auto *bytes = static_cast<const char *>(g_bytes_get_data(body, &size));
  const char *reason = soup_message_get_reason_phrase(msg);
  http_response response{static_cast<int>(status), reason ? reason : "", x->request.url,
                         headers_of(headers), std::string(bytes ? bytes : "", size)};
  g_bytes_unref(body);
  finish(x, std::move(response));
}

void start(exchange *x) {
  auto client = x->client.lock();
  if (!client) return finish(x, error{"request cancelled"});
  GError *e = nullptr;
  GUri *parsed = g_uri_parse(x->request.url.c_str(), uri_flags, &e);
  if (!parsed) return finish(x, error_of(e, "invalid address"));
  // The fragment never goes on the wire.
  GUri *uri = soup_uri_copy(parsed, SOUP_URI_FRAGMENT, nullptr, SOUP_URI_NONE);
  g_uri_unref(parsed);
  SoupMessage *msg = soup_message_new_from_uri(x->request.method.c_str(), uri);
  g_uri_unref(uri);
  if (!msg) return finish(x, error{"unsupported address " + x->request.url});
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
  soup_session_send_and_read_async(client->session.get(), msg, G_PRIORITY_DEFAULT, x->cancellable.get(), on_read,
                                  x);
}

}  // namespace

http_client::http_client() : m_impl{std::make_shared<impl>()} {}

http_client::~http_client() {
  for (auto &[id, cancellable] : m_impl->pending) g_cancellable_cancel(cancellable.get());
}

void http_client::send(std::uint64_t id, http_request request, url_gate gate,
                       std::function<void(result<http_response>)> done) {
  auto first = gate(request.url);
  if (!first) return done(error{"url not allowed on the configured scope: " + request.url});
  request.url = std::move(*first);
  object_ptr<GCancellable> cancellable{g_cancellable_new()};
  auto *x = new exchange{m_impl, id, std::move(request), std::move(gate), std::move(done), 0,
                         add_ref(cancellable.get()), {}};
  m_impl->pending.insert_or_assign(id, std::move(cancellable));
  start(x);
}

void http_client::cancel(std::uint64_t id) {
  if (auto it = m_impl->pending.find(id); it != m_impl->pending.end()) g_cancellable_cancel(it->second.get());
}

}  // namespace velquora::platform
