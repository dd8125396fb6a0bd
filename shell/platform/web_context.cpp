/*
 * Supplies the WebKit context a window's view runs in. Ephemeral contexts are made afresh on each
 * request, while the persistent one is built on first use and kept in m_shared_web_context. Both
 * pass through prepare, so the app scheme and the download handler are in place before a view uses
 * them.
 */
#include "app_impl.hpp"

#include <string>

#include "scheme.hpp"

namespace velquora::platform {

namespace {

// Pages save files only through the save_file command.
void cancel_download(WebKitWebContext *, WebKitDownload *download, gpointer) { webkit_download_cancel(download); }

object_ptr<WebKitWebContext> prepare(object_ptr<WebKitWebContext> web_context, const context::application_context &ctx) {
  serve_app_origin(web_context.get(), ctx);
  g_signal_connect(web_context.get(), "download-started", G_CALLBACK(cancel_download), nullptr);
  return web_context;
}

object_ptr<WebKitWebContext> make_persistent(const context::application_context &ctx) {
  const std::string &id = ctx.config.identifier;
  // The identifier names both folders, so changing it makes the app start with an empty store.
  g_string_ptr data_dir{g_build_filename(g_get_user_data_dir(), id.c_str(), nullptr)};
  g_string_ptr cache_dir{g_build_filename(g_get_user_cache_dir(), id.c_str(), nullptr)};
  // The base directories are construct-only properties and have to be given at creation.
  object_ptr<WebKitWebsiteDataManager> data{WEBKIT_WEBSITE_DATA_MANAGER(g_object_new(
      WEBKIT_TYPE_WEBSITE_DATA_MANAGER, "base-data-directory", data_dir.get(), "base-cache-directory",
      cache_dir.get(), nullptr))};
  auto web_context = prepare(object_ptr<WebKitWebContext>{webkit_web_context_new_with_website_data_manager(data.get())}, ctx);
  // Without a file of their own, cookies would live in memory and be gone at the next start.
  g_string_ptr cookies{g_build_filename(data_dir.get(), "cookies.sqlite", nullptr)};
  webkit_cookie_manager_set_persistent_storage(webkit_web_context_get_cookie_manager(web_context.get()), cookies.get(),
                                               WEBKIT_COOKIE_PERSISTENT_STORAGE_SQLITE);
  return web_context;
}

}  // namespace

object_ptr<WebKitWebContext> app_impl::web_context_for(bool persistent) {
  if (!persistent) return prepare(object_ptr<WebKitWebContext>{webkit_web_context_new_ephemeral()}, m_ctx);
  if (!m_shared_web_context) m_shared_web_context = make_persistent(m_ctx);
  // The caller gets a reference of its own; the member keeps another, so the shared context
  // survives the closing of its windows.
  return add_ref(m_shared_web_context.get());
}

}  // namespace velquora::platform
