// Anchor of the save benchmark: a bare GTK 3 + WebKitGTK program whose one script message handler takes the
// same JSON the shell's bridge takes for save_file ({id, cmd, args: {path, bytes: base64}, nonce}), decodes it,
// writes the file and replies. Its page makes the same bytes, posts them RUNS times and prints each round trip.
//   bare_save OUT_PATH SIZE_BYTES RUNS
#include <cstdio>
#include <string>

#include <gtk/gtk.h>
#include <nlohmann/json.hpp>
#include <webkit2/webkit2.h>

namespace {

std::string out_path;

gboolean on_message(WebKitUserContentManager *, JSCValue *value, WebKitScriptMessageReply *reply, gpointer) {
  g_autofree char *text = jsc_value_to_string(value);
  const auto call = nlohmann::json::parse(text, nullptr, false);
  if (call.is_discarded() || call["cmd"] == "done") {
    if (!call.is_discarded()) std::printf("%s\n", call["args"]["times"].dump().c_str());
    gtk_main_quit();
    return TRUE;
  }
  gsize length = 0;
  const std::string base64 = call["args"]["bytes"];
  g_autofree guchar *bytes = g_base64_decode(base64.c_str(), &length);
  FILE *file = std::fopen(call["args"]["path"].get<std::string>().c_str(), "wb");
  const bool written = file && std::fwrite(bytes, 1, length, file) == length;
  if (file) std::fclose(file);
  JSCContext *context = jsc_value_get_context(value);
  g_autoptr(JSCValue) answer = jsc_value_new_from_json(context, written ? R"({"ok":true,"value":null})" : R"({"ok":false,"error":"write failed"})");
  webkit_script_message_reply_return_value(reply, answer);
  return TRUE;
}

}  // namespace

int main(int argc, char **argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: bare_save OUT_PATH SIZE_BYTES RUNS\n");
    return 2;
  }
  out_path = argv[1];
  gtk_init(&argc, &argv);
  WebKitUserContentManager *content = webkit_user_content_manager_new();
  g_signal_connect(content, "script-message-with-reply-received::velquora", G_CALLBACK(on_message), nullptr);
  webkit_user_content_manager_register_script_message_handler_with_reply(content, "velquora", nullptr);
  GtkWidget *window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_default_size(GTK_WINDOW(window), 800, 600);
  GtkWidget *view = webkit_web_view_new_with_user_content_manager(content);
  gtk_container_add(GTK_CONTAINER(window), view);
  gtk_widget_show_all(window);
  // The page encodes base64 as the adapter's binding does, so both sides send the same text.
  const std::string page = std::string{R"(<!doctype html><script>
const SIZE = )"} + argv[2] + ", RUNS = " + argv[3] + ", PATH = " + nlohmann::json(out_path).dump() + R"(;
const post = (m) => window.webkit.messageHandlers.velquora.postMessage(JSON.stringify(m));
function base64(bytes) {
  let binary = '';
  for (let at = 0; at < bytes.length; at += 0x8000) binary += String.fromCharCode(...bytes.subarray(at, at + 0x8000));
  return btoa(binary);
}
(async () => {
  const bytes = new Uint8Array(SIZE);
  for (let i = 0; i < SIZE; i++) bytes[i] = (i * 13) & 255;
  const times = [];
  for (let run = 0; run < RUNS; run++) {
    const start = performance.now();
    await post({ id: run + 1, cmd: 'save_file', args: { path: PATH, bytes: base64(bytes) }, nonce: 'n' });
    times.push(performance.now() - start);
  }
  post({ cmd: 'done', args: { times } });
})();
</script>)";
  webkit_web_view_load_html(WEBKIT_WEB_VIEW(view), page.c_str(), "http://localhost/");
  gtk_main();
  return 0;
}
