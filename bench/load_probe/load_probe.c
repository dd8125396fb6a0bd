// A GTK module that appends marks to $BENCH_PROBE_OUT, in CLOCK_MONOTONIC microseconds: "gtk-init <us>" when
// GTK starts, then "load-committed <us> <uri>" and "load-finished <us> <uri>" for the first page load of the
// process. Loaded through GTK_MODULES, it times the shell and the bare program the same way without a hook in
// either.
#include <dlfcn.h>
#include <stdio.h>
#include <time.h>

#include <glib-object.h>
#include <gmodule.h>

// WebKitLoadEvent values; the module does not include WebKit's headers.
enum { load_committed = 2, load_finished = 3 };

static gboolean committed, finished;

static void mark(const char *what, const char *uri) {
  struct timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  const gint64 at = (gint64)ts.tv_sec * 1000000 + ts.tv_nsec / 1000;
  FILE *out = fopen(g_getenv("BENCH_PROBE_OUT"), "a");
  if (!out) return;
  fprintf(out, "%s %" G_GINT64_FORMAT "%s%s\n", what, at, uri ? " " : "", uri ? uri : "");
  fclose(out);
}

static gboolean on_load_changed(GSignalInvocationHint *hint, guint n, const GValue *params, gpointer data) {
  (void)hint;
  (void)data;
  if (n < 2) return TRUE;
  const int event = g_value_get_enum(&params[1]);
  gboolean *seen = event == load_committed ? &committed : event == load_finished ? &finished : NULL;
  if (!seen || *seen) return TRUE;
  *seen = TRUE;
  gchar *uri = NULL;
  g_object_get(g_value_get_object(&params[0]), "uri", &uri, NULL);
  mark(event == load_committed ? "load-committed" : "load-finished", uri ? uri : "");
  g_free(uri);
  return !finished;  // the hook removes itself after the first finished load
}

G_MODULE_EXPORT void gtk_module_init(gint *argc, gchar ***argv) {
  (void)argc;
  (void)argv;
  // WebKit's helper processes inherit the environment; keep the module out of them.
  g_unsetenv("GTK_MODULES");
  if (!g_getenv("BENCH_PROBE_OUT")) return;
  mark("gtk-init", NULL);
  GType (*web_view_type)(void) = (GType(*)(void))dlsym(RTLD_DEFAULT, "webkit_web_view_get_type");
  if (!web_view_type) return;
  // Signals exist once the class is initialised; the reference is kept for the life of the process.
  const GType type = web_view_type();
  g_type_class_ref(type);
  const guint signal = g_signal_lookup("load-changed", type);
  if (signal) g_signal_add_emission_hook(signal, 0, on_load_changed, NULL, NULL);
}
