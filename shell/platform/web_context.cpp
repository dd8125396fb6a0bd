#include "web_context.hpp"

#include <string>

#include "scheme.hpp"

namespace velquora::platform {

namespace {

// Pages save files only through the save_file command.
void cancel_download(WebKitWebContext *, WebKitDownload *download, gpointer) { webkit_download_cancel(download); }

object_ptr<WebKitWebContext> prepare(object_ptr<WebKitWebContext> web_context, const app_impl &app) {
  serve_app_origin(web_context.get(), app.ctx);
  g_signal_connect(web_context.get(), "download-started", G_CALLBACK(cancel_download), nullptr);
  return web_context;
}

object_ptr<WebKitWebContext> make_persistent(const app_impl &app) {
  const std::string &id = app.ctx.config.identifier;
  g_string_ptr data_dir{g_build_filename(g_get_user_data_dir(), id.c_str(), nullptr)};
  g_string_ptr cache_dir{g_build_filename(g_get_user_cache_dir(), id.c_str(), nullptr)};
  object_ptr<WebKitWebsiteDataManager> data{WEBKIT_WEBSITE_DATA_MANAGER(g_object_new(
      WEBKIT_TYPE_WEBSITE_DATA_MANAGER, "base-data-directory", data_dir.get(), "base-cache-directory",
      cache_dir.get(), nullptr))};
  auto web_context = prepare(object_ptr<WebKitWebContext>{webkit_web_context_new_with_website_data_manager(data.get())}, app);
  // Without a file of their own, cookies would live in memory and be gone at the next start.
  g_string_ptr cookies{g_build_filename(data_dir.get(), "cookies.sqlite", nullptr)};
  webkit_cookie_manager_set_persistent_storage(webkit_web_context_get_cookie_manager(web_context.get()), cookies.get(),
                                               WEBKIT_COOKIE_PERSISTENT_STORAGE_SQLITE);
  return web_context;
}

}  // namespace

object_ptr<WebKitWebContext> web_context_for(app_impl &app, bool persistent) {
  if (!persistent) return prepare(object_ptr<WebKitWebContext>{webkit_web_context_new_ephemeral()}, app);
  if (!app.shared_web_context) app.shared_web_context = make_persistent(app);
  return add_ref(app.shared_web_context.get());
}

}  // namespace velquora::platform
