// The HTTP client against a loopback server of libsoup's own, in this process and on its main loop.
#include "http_client.hpp"

#include <gtest/gtest.h>
#include <libsoup/soup.h>

#include <string>
#include <vector>

namespace velquora::platform {
namespace {

// A certificate for 127.0.0.1 that no authority signed.
constexpr const char *self_signed_pem = R"(-----BEGIN CERTIFICATE-----
MIIBkDCCATagAwIBAgIUTMby3BxkbX+3rwrQ1H+AX/pGOyQwCgYIKoZIzj0EAwIw
FDESMBAGA1UEAwwJMTI3LjAuMC4xMCAXDTI2MTIxODIzNTgwMloYDzIxMjYxMTI0
MjM1ODAyWjAUMRIwEAYDVQQDDAkxMjcuMC4wLjEwWTATBgcqhkjOPQIBBggqhkjO
PQMBBwNCAASjvJqLUAk8K0xbtvUzRsVu9aEwfI4P2H1NVqya0hBXiPtI2Z5HKxfA
N3iS0M81k6chLhMa6KLSJptoWqQ0y+Bao2QwYjAdBgNVHQ4EFgQUQV+mzzeghH7G
rND87eEB9XIG4t4wHwYDVR0jBBgwFoAUQV+mzzeghH7GrND87eEB9XIG4t4wDwYD
VR0TAQH/BAUwAwEB/zAPBgNVHREECDAGhwR/AAABMAoGCCqGSM49BAMCA0gAMEUC
IC3iP69AFaOqnv+hx+no2nMYVC2QwH+t14vO3ZNd+BtwAiEA8P9KFmRTya+FXhrf
RjqrYw/vaLFF7QQJHS3MNyaqT20=
-----END CERTIFICATE-----
-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgGaMg9C1OB3p6CGIp
d2asKBdS70HLRZHSe1/P8tYTbsahRANCAASjvJqLUAk8K0xbtvUzRsVu9aEwfI4P
2H1NVqya0hBXiPtI2Z5HKxfAN3iS0M81k6chLhMa6KLSJptoWqQ0y+Ba
-----END PRIVATE KEY-----
)";

class HttpClient : public testing::Test {
protected:
  void SetUp() override {
    server = soup_server_new(nullptr, nullptr);
    soup_server_add_handler(server, nullptr, handle, this, nullptr);
    GError *e = nullptr;
    ASSERT_TRUE(soup_server_listen_local(server, 0, SOUP_SERVER_LISTEN_IPV4_ONLY, &e)) << e->message;
    GSList *uris = soup_server_get_uris(server);
    port = std::to_string(g_uri_get_port(static_cast<GUri *>(uris->data)));
    g_slist_free_full(uris, reinterpret_cast<GDestroyNotify>(g_uri_unref));
    origin = "http://127.0.0.1:" + port;
  }
  void TearDown() override { g_object_unref(server); }

  // Only this server under 127.0.0.1; "localhost" names the same server but is outside.
  url_gate gate() {
    return [this](const std::string &url) -> std::optional<std::string> {
      if (!url.starts_with(origin + "/")) return std::nullopt;
      return url;
    };
  }

  result<http_response> send(http_request request, std::uint64_t id = 1, bool cancel_at_once = false) {
    std::optional<result<http_response>> outcome;
    GMainLoop *loop = g_main_loop_new(nullptr, FALSE);
    client.send(id, std::move(request), gate(), [&](result<http_response> r) {
      outcome = std::move(r);
      g_main_loop_quit(loop);
    });
    if (cancel_at_once) client.cancel(id);
    const guint timeout = g_timeout_add_seconds(10, [](gpointer l) {
      g_main_loop_quit(static_cast<GMainLoop *>(l));
      return G_SOURCE_REMOVE;
    }, loop);
    if (!outcome) g_main_loop_run(loop);
    if (outcome) g_source_remove(timeout);
    g_main_loop_unref(loop);
    if (!outcome) return error{"no answer within 10 s"};
    return std::move(*outcome);
  }

  static void handle(SoupServer *, SoupServerMessage *msg, const char *path, GHashTable *, gpointer data) {
    auto &self = *static_cast<HttpClient *>(data);
    const std::string method = soup_server_message_get_method(msg);
    const std::string host = g_uri_get_host(soup_server_message_get_uri(msg));
    self.seen.push_back(method + " " + host + path);
    SoupMessageHeaders *out = soup_server_message_get_response_headers(msg);
    const std::string p = path;
    auto redirect = [&](guint status, const std::string &to) {
      soup_server_message_set_status(msg, status, nullptr);
      soup_message_headers_replace(out, "Location", to.c_str());
    };
    if (p == "/ok") {
      soup_message_headers_append(out, "X-Test", "1");
      soup_message_headers_append(out, "X-Test", "2");
      soup_server_message_set_status(msg, 200, nullptr);
      soup_server_message_set_response(msg, "text/plain", SOUP_MEMORY_COPY, "hello", 5);
    } else if (p == "/echo") {
      SoupMessageBody *body = soup_server_message_get_request_body(msg);
      const char *trace = soup_message_headers_get_one(soup_server_message_get_request_headers(msg), "X-Trace");
      const std::string answer = method + " " + std::to_string(body->length) + " " + (trace ? trace : "-");
      soup_server_message_set_status(msg, 200, nullptr);
      soup_server_message_set_response(msg, "text/plain", SOUP_MEMORY_COPY, answer.data(), answer.size());
    } else if (p == "/hop") {
      redirect(302, "/ok");
    } else if (p == "/see-other") {
      redirect(303, "/echo");
    } else if (p == "/keep") {
      redirect(307, "/echo");
    } else if (p == "/away") {
      redirect(302, "http://localhost:" + self.port + "/secret");
    } else if (p == "/loop") {
      redirect(302, "/loop");
    } else if (p == "/hang") {
      soup_server_message_pause(msg);
    } else if (p == "/big" || p == "/big-chunked" || p == "/at-cap") {
      const std::string part(p == "/at-cap" ? max_body / 2 : max_body / 2 + 1, 'x');
      soup_server_message_set_status(msg, 200, nullptr);
      if (p == "/big-chunked") soup_message_headers_set_encoding(out, SOUP_ENCODING_CHUNKED);
      SoupMessageBody *body = soup_server_message_get_response_body(msg);
      soup_message_body_append(body, SOUP_MEMORY_COPY, part.data(), part.size());
      soup_message_body_append(body, SOUP_MEMORY_COPY, part.data(), part.size());
      soup_message_body_complete(body);
    } else {
      soup_server_message_set_status(msg, 404, nullptr);
    }
  }

  static constexpr std::size_t max_body = 1024;
  SoupServer *server{};
  std::string port, origin;
  std::vector<std::string> seen;
  http_client client{max_body};
};

http_response ok(const result<http_response> &r) {
  if (auto *e = std::get_if<error>(&r)) {
    ADD_FAILURE() << e->text;
    return {};
  }
  return std::get<http_response>(r);
}

TEST_F(HttpClient, AnswersStatusHeadersAndWholeBody) {
  const auto r = ok(send({"GET", origin + "/ok", {}, std::nullopt}));
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.status_text, "OK");
  EXPECT_EQ(r.body, "hello");
  EXPECT_EQ(r.url, origin + "/ok");
  std::vector<std::string> tests;
  for (const auto &[name, value] : r.headers) {
    if (name == "X-Test") tests.push_back(value);
  }
  EXPECT_EQ(tests, (std::vector<std::string>{"1", "2"}));
}

TEST_F(HttpClient, SendsTheBodyAndHeadersItIsGiven) {
  const auto r = ok(send({"PUT", origin + "/echo", {{"X-Trace", "t1"}}, std::string("abc")}));
  EXPECT_EQ(r.body, "PUT 3 t1");
}

TEST_F(HttpClient, FollowsARedirectWithinTheGateAndReportsTheLastAddress) {
  const auto r = ok(send({"GET", origin + "/hop", {}, std::nullopt}));
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.url, origin + "/ok");
  EXPECT_EQ(seen, (std::vector<std::string>{"GET 127.0.0.1/hop", "GET 127.0.0.1/ok"}));
}

TEST_F(HttpClient, TurnsAPostIntoAGetOn303AndKeepsItOn307) {
  EXPECT_EQ(ok(send({"POST", origin + "/see-other", {{"Content-Type", "text/plain"}}, std::string("abc")})).body,
            "GET 0 -");
  EXPECT_EQ(ok(send({"POST", origin + "/keep", {{"X-Trace", "t2"}}, std::string("abc")})).body, "POST 3 t2");
}

TEST_F(HttpClient, RefusesARedirectOutsideTheGateWithoutRequestingIt) {
  auto r = send({"GET", origin + "/away", {}, std::nullopt});
  ASSERT_TRUE(std::holds_alternative<error>(r));
  EXPECT_EQ(std::get<error>(r).text, "redirect to an address outside the allowed scope");
  EXPECT_EQ(seen, std::vector<std::string>{"GET 127.0.0.1/away"});
}

TEST_F(HttpClient, RefusesTheFirstAddressOutsideTheGateBeforeSending) {
  auto r = send({"GET", "http://localhost:" + port + "/ok", {}, std::nullopt});
  ASSERT_TRUE(std::holds_alternative<error>(r));
  EXPECT_EQ(std::get<error>(r).text, "url not allowed on the configured scope: http://localhost:" + port + "/ok");
  EXPECT_TRUE(seen.empty());
}

TEST_F(HttpClient, StopsAfterTwentyRedirects) {
  auto r = send({"GET", origin + "/loop", {}, std::nullopt});
  ASSERT_TRUE(std::holds_alternative<error>(r));
  EXPECT_EQ(std::get<error>(r).text, "too many redirects");
  EXPECT_EQ(seen.size(), 21u);
}

TEST_F(HttpClient, ACancelledRequestFailsAsCancelled) {
  auto r = send({"GET", origin + "/hang", {}, std::nullopt}, 7, true);
  ASSERT_TRUE(std::holds_alternative<error>(r));
  EXPECT_EQ(std::get<error>(r).text, "request cancelled");
}

TEST_F(HttpClient, ReadsABodyUpToTheCapAndRefusesOnePast) {
  EXPECT_EQ(ok(send({"GET", origin + "/at-cap", {}, std::nullopt})).body.size(), max_body);
  for (const char *path : {"/big", "/big-chunked"}) {
    auto r = send({"GET", origin + path, {}, std::nullopt});
    ASSERT_TRUE(std::holds_alternative<error>(r)) << path;
    EXPECT_EQ(std::get<error>(r).text, "response body is larger than 1024 bytes") << path;
  }
}

TEST_F(HttpClient, ARequestPastItsDeadlineFailsAsTimedOut) {
  http_request request{"GET", origin + "/hang", {}, std::nullopt};
  request.timeout_ms = 50;
  auto r = send(std::move(request));
  ASSERT_TRUE(std::holds_alternative<error>(r));
  EXPECT_EQ(std::get<error>(r).text, "request timed out after 50 ms");
}

TEST_F(HttpClient, RefusesAServerWhoseCertificateIsNotTrusted) {
  GError *e = nullptr;
  GTlsCertificate *certificate = g_tls_certificate_new_from_pem(self_signed_pem, -1, &e);
  ASSERT_TRUE(certificate) << e->message;
  g_object_unref(server);
  server = soup_server_new("tls-certificate", certificate, nullptr);
  g_object_unref(certificate);
  soup_server_add_handler(server, nullptr, handle, this, nullptr);
  ASSERT_TRUE(soup_server_listen_local(server, 0, static_cast<SoupServerListenOptions>(SOUP_SERVER_LISTEN_IPV4_ONLY |
                                                                                      SOUP_SERVER_LISTEN_HTTPS),
                                       &e))
      << e->message;
  GSList *uris = soup_server_get_uris(server);
  origin = "https://127.0.0.1:" + std::to_string(g_uri_get_port(static_cast<GUri *>(uris->data)));
  g_slist_free_full(uris, reinterpret_cast<GDestroyNotify>(g_uri_unref));

  auto r = send({"GET", origin + "/ok", {}, std::nullopt});
  ASSERT_TRUE(std::holds_alternative<error>(r));
  EXPECT_EQ(std::get<error>(r).text, "Unacceptable TLS certificate");
  EXPECT_TRUE(seen.empty()) << "no request reached the server";
}

TEST_F(HttpClient, PassesOnTheSystemsTextWhenNothingAnswers) {
  g_object_unref(server);
  server = soup_server_new(nullptr, nullptr);  // the port is closed now
  auto refused = send({"GET", origin + "/ok", {}, std::nullopt});
  ASSERT_TRUE(std::holds_alternative<error>(refused));
  EXPECT_FALSE(std::get<error>(refused).text.empty());
}

}  // namespace
}  // namespace velquora::platform
