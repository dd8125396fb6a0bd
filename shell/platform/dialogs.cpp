#include "dialogs.hpp"

#include <cctype>

#include "object_ptr.hpp"
#include "toplevel.hpp"

namespace velquora::platform {

namespace {

// One answer per dialog: from its response, or as a cancel when it is destroyed first (its parent closed).
struct pending {
  std::function<void(GtkDialog *, gint response)> finish;
  bool answered{false};
};

void answer_once(GtkDialog *dialog, pending &p, gint response) {
  if (p.answered) return;
  p.answered = true;
  p.finish(dialog, response);
}

void on_response(GtkDialog *dialog, gint response, gpointer data) {
  answer_once(dialog, *static_cast<pending *>(data), response);
  gtk_widget_destroy(GTK_WIDGET(dialog));
}

void on_destroy(GtkWidget *dialog, gpointer data) {
  answer_once(GTK_DIALOG(dialog), *static_cast<pending *>(data), GTK_RESPONSE_DELETE_EVENT);
}

void present(GtkWidget *dialog, const window &parent, std::function<void(GtkDialog *, gint)> finish) {
  if (GtkWindow *toplevel = toplevel_of(parent)) {
    gtk_window_set_transient_for(GTK_WINDOW(dialog), toplevel);
    gtk_window_set_destroy_with_parent(GTK_WINDOW(dialog), TRUE);
  }
  gtk_window_set_modal(GTK_WINDOW(dialog), TRUE);
  auto *p = new pending{std::move(finish)};
  g_object_set_data_full(G_OBJECT(dialog), "velquora-pending", p, [](gpointer d) { delete static_cast<pending *>(d); });
  g_signal_connect(dialog, "response", G_CALLBACK(on_response), p);
  g_signal_connect(dialog, "destroy", G_CALLBACK(on_destroy), p);
  gtk_widget_show_all(dialog);
  gtk_window_present(GTK_WINDOW(dialog));
}

// GTK 3 globs are case-sensitive: "md" becomes "*.[mM][dD]".
std::string any_case_glob(const std::string &extension) {
  std::string glob = "*.";
  for (unsigned char c : extension) {
    if (std::isalpha(c)) {
      glob += '[';
      glob += static_cast<char>(std::tolower(c));
      glob += static_cast<char>(std::toupper(c));
      glob += ']';
    } else if (c == '*' || c == '?' || c == '[' || c == ']' || c == '\\') {
      glob += '[';
      glob += static_cast<char>(c);
      glob += ']';
    } else {
      glob += static_cast<char>(c);
    }
  }
  return glob;
}

void apply_filters(GtkFileChooser *chooser, const std::vector<file_filter> &filters) {
  for (const auto &f : filters) {
    GtkFileFilter *filter = gtk_file_filter_new();
    gtk_file_filter_set_name(filter, f.name.c_str());
    for (const auto &extension : f.extensions) gtk_file_filter_add_pattern(filter, any_case_glob(extension).c_str());
    gtk_file_chooser_add_filter(chooser, filter);  // takes the floating reference
  }
}

void apply_default_path(GtkFileChooser *chooser, const std::optional<std::string> &path, bool save) {
  if (!path || path->empty()) return;
  if (g_file_test(path->c_str(), G_FILE_TEST_IS_DIR)) {
    gtk_file_chooser_set_current_folder(chooser, path->c_str());
    return;
  }
  g_string_ptr folder{g_path_get_dirname(path->c_str())};
  g_string_ptr name{g_path_get_basename(path->c_str())};
  if (path->find('/') != std::string::npos && g_file_test(folder.get(), G_FILE_TEST_IS_DIR)) {
    gtk_file_chooser_set_current_folder(chooser, folder.get());
  }
  if (save) {
    gtk_file_chooser_set_current_name(chooser, name.get());
  } else if (g_file_test(path->c_str(), G_FILE_TEST_EXISTS)) {
    gtk_file_chooser_set_filename(chooser, path->c_str());
  }
}

GtkWidget *file_chooser(const window &parent, const file_dialog_options &options, GtkFileChooserAction action,
                        const char *accept) {
  GtkWidget *dialog = gtk_file_chooser_dialog_new(options.title.c_str(), toplevel_of(parent), action,
                                                  "取消", GTK_RESPONSE_CANCEL, accept, GTK_RESPONSE_ACCEPT, nullptr);
  gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_ACCEPT);
  auto *chooser = GTK_FILE_CHOOSER(dialog);
  gtk_file_chooser_set_local_only(chooser, TRUE);
  apply_filters(chooser, options.filters);
  apply_default_path(chooser, options.default_path, action == GTK_FILE_CHOOSER_ACTION_SAVE);
  return dialog;
}

std::vector<std::string> chosen_files(GtkFileChooser *chooser) {
  std::vector<std::string> paths;
  GSList *files = gtk_file_chooser_get_filenames(chooser);
  for (GSList *f = files; f; f = f->next) {
    paths.emplace_back(static_cast<char *>(f->data));
    g_free(f->data);
  }
  g_slist_free(files);
  return paths;
}

}  // namespace

void show_save_dialog(const window &parent, const file_dialog_options &options,
                      std::function<void(std::optional<std::string>)> done) {
  GtkWidget *dialog = file_chooser(parent, options, GTK_FILE_CHOOSER_ACTION_SAVE, "保存");
  gtk_file_chooser_set_do_overwrite_confirmation(GTK_FILE_CHOOSER(dialog), TRUE);
  present(dialog, parent, [done = std::move(done)](GtkDialog *d, gint response) {
    if (response != GTK_RESPONSE_ACCEPT) return done(std::nullopt);
    g_string_ptr path{gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(d))};
    done(path ? std::optional<std::string>{path.get()} : std::nullopt);
  });
}

void show_open_dialog(const window &parent, const file_dialog_options &options,
                      std::function<void(std::vector<std::string>)> done) {
  const auto action = options.directory ? GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER : GTK_FILE_CHOOSER_ACTION_OPEN;
  GtkWidget *dialog = file_chooser(parent, options, action, options.directory ? "选择" : "打开");
  gtk_file_chooser_set_select_multiple(GTK_FILE_CHOOSER(dialog), options.multiple);
  present(dialog, parent, [done = std::move(done)](GtkDialog *d, gint response) {
    done(response == GTK_RESPONSE_ACCEPT ? chosen_files(GTK_FILE_CHOOSER(d)) : std::vector<std::string>{});
  });
}

void show_message_dialog(const window &parent, const message_options &options, std::function<void(bool)> done) {
  const GtkMessageType type = options.kind == message_kind::error     ? GTK_MESSAGE_ERROR
                              : options.kind == message_kind::warning ? GTK_MESSAGE_WARNING
                                                                      : GTK_MESSAGE_INFO;
  const GtkButtonsType buttons = options.buttons == message_buttons::yes_no      ? GTK_BUTTONS_YES_NO
                                 : options.buttons == message_buttons::ok_cancel ? GTK_BUTTONS_OK_CANCEL
                                                                                 : GTK_BUTTONS_OK;
  GtkWidget *dialog = gtk_message_dialog_new(toplevel_of(parent), GTK_DIALOG_MODAL, type, buttons, "%s",
                                             options.message.c_str());
  gtk_window_set_title(GTK_WINDOW(dialog), options.title.c_str());
  const gint positive = options.buttons == message_buttons::yes_no ? GTK_RESPONSE_YES : GTK_RESPONSE_OK;
  gtk_dialog_set_default_response(GTK_DIALOG(dialog), positive);
  present(dialog, parent,
          [done = std::move(done), positive](GtkDialog *, gint response) { done(response == positive); });
}

}  // namespace velquora::platform
