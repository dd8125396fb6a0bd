// The anchor of the start-up benchmark: a bare GTK 3 + WebKitGTK program that opens one 1280x800 window and
// loads the entry page of a front-end build from disk under the same scheme and origin as the shell.
// Usage: bare_webkit DIST_DIR [START_PATH [SCHEME]]
#include <string.h>

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

// Borrowed from argv, so it is not freed. It and origin must be set before the scheme is
// registered, because on_request reads both.
static const char *dist_dir;
static char *origin;  // "<scheme>://localhost"

// Goes by the text from the last dot, ignoring ASCII case: "app.min.JS" gives ".JS" and so
// text/javascript. A path with no dot or an unlisted extension is served as HTML. The result is
// static text that the caller must not free.
static const char *content_type(const char *path) {
  static const struct { const char *ext, *type; } types[] = {
      {".html", "text/html"}, {".js", "text/javascript"}, {".mjs", "text/javascript"}, {".css", "text/css"},
      {".json", "application/json"}, {".svg", "image/svg+xml"}, {".png", "image/png"}, {".jpg", "image/jpeg"},
      {".webp", "image/webp"}, {".ico", "image/vnd.microsoft.icon"}, {".woff", "font/woff"},
      {".woff2", "font/woff2"}, {".mp4", "video/mp4"}, {".txt", "text/plain"}, {".xml", "text/xml"},
  };
  const char *dot = strrchr(path, '.');
  for (size_t i = 0; dot && i < G_N_ELEMENTS(types); i++) {
    if (g_ascii_strcasecmp(dot, types[i].ext) == 0) return types[i].type;
  }
  return "text/html";
}

// The file under dist_dir for a request path, with the shell's fallbacks; NULL when the path leaves the folder.
static char *resolve(const char *path) {
  // Tested on the text before any disk access, so "/a/../b" is refused even where it would stay
  // inside the folder.
  if (strstr(path, "/..") || strstr(path, "\\")) return NULL;
  const char *rel = path[0] == '/' ? path + 1 : path;
  if (rel[0] == '\0') rel = "index.html";
  char *base = g_build_filename(dist_dir, rel, NULL);
  // Order matters: "/notes" tries notes, then notes.html, then notes/index.html. Only a regular
  // file matches, so a folder named notes does not end the search early.
  const char *suffixes[] = {"", ".html", "/index.html"};
  for (size_t i = 0; i < G_N_ELEMENTS(suffixes); i++) {
    char *candidate = g_strconcat(base, suffixes[i], NULL);
    if (g_file_test(candidate, G_FILE_TEST_IS_REGULAR)) {
      g_free(base);
      return candidate;
    }
    g_free(candidate);
  }
  g_free(base);
  // Not checked for existence; if it is absent, the read in on_request fails and reports the
  // error.
  return g_build_filename(dist_dir, "index.html", NULL);
}

static void on_request(WebKitURISchemeRequest *request, gpointer data) {
  (void)data;
  const char *uri = webkit_uri_scheme_request_get_uri(request);
  GError *error = NULL;
  char *file = NULL;
  if (g_str_has_prefix(uri, origin)) {
    // Cuts the query and fragment before unescaping, so "/a.js?v=1" becomes "/a.js" while an
    // escaped "%3F" stays in the file name. Unescaping must come before resolve, which would
    // otherwise not see "%2e%2e" as two dots.
    char *path = g_strndup(uri + strlen(origin), strcspn(uri + strlen(origin), "?#"));
    // NULL for a malformed escape, which then ends as the not-found error below.
    char *decoded = g_uri_unescape_string(path, NULL);
    file = decoded ? resolve(decoded) : NULL;
    g_free(decoded);
    g_free(path);
  }
  char *bytes = NULL;
  gsize length = 0;
  if (!file) {
    error = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "not in the front-end build");
  } else if (g_file_get_contents(file, &bytes, &length, &error)) {
    // The stream takes over bytes and releases them with g_free, so they must not be freed here as
    // well.
    GInputStream *stream = g_memory_input_stream_new_from_data(bytes, (gssize)length, g_free);
    webkit_uri_scheme_request_finish(request, stream, (gint64)length, content_type(file));
    g_object_unref(stream);
  }
  // Set both when no file was resolved and when the read failed, so each request is finished
  // exactly once.
  if (error) {
    webkit_uri_scheme_request_finish_error(request, error);
    g_error_free(error);
  }
  g_free(file);
}

int main(int argc, char **argv) {
  // Runs before the argument count is checked because GTK removes the options it recognises from
  // argv.
  gtk_init(&argc, &argv);
  if (argc < 2) {
    g_printerr("usage: %s DIST_DIR [START_PATH [SCHEME]]\n", argv[0]);
    return 2;
  }
  dist_dir = argv[1];
  const char *start_path = argc > 2 ? argv[2] : "/";
  const char *scheme = argc > 3 ? argv[3] : "velquora";
  origin = g_strconcat(scheme, "://localhost", NULL);

  WebKitWebContext *context = webkit_web_context_get_default();
  webkit_web_context_register_uri_scheme(context, scheme, on_request, NULL, NULL);
  WebKitSecurityManager *security = webkit_web_context_get_security_manager(context);
  webkit_security_manager_register_uri_scheme_as_secure(security, scheme);
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme);

  GtkWidget *window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window), "bare WebKitGTK");
  gtk_window_set_default_size(GTK_WINDOW(window), 1280, 800);
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), NULL);
  GtkWidget *view = webkit_web_view_new_with_context(context);
  gtk_container_add(GTK_CONTAINER(window), view);
  char *start = g_strconcat(origin, start_path, NULL);
  webkit_web_view_load_uri(WEBKIT_WEB_VIEW(view), start);
  g_free(start);
  gtk_widget_show_all(window);
  gtk_main();
  g_free(origin);
  return 0;
}
