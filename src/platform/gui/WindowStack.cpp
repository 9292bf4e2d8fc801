#include "WindowStack.h"

#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/toplevel.h>

#include <algorithm>
#include <vector>

namespace gui {

namespace {

// The shown modal windows of the program, oldest first, whoever made them (the program's dialogs,
// the toolkit's messages, file and print dialogs), and the aside windows.
struct Windows {
  std::vector<GtkWindow*> modals;
  std::vector<GtkWindow*> asides;
  bool hooked = false;
  guint pendingFront = 0;
};

Windows& Kept() {
  static Windows w;
  return w;
}

bool Holds(const std::vector<GtkWindow*>& list, GtkWindow* w) {
  return std::find(list.begin(), list.end(), w) != list.end();
}

bool AsideShown() {
  for (GtkWindow* a : Kept().asides)
    if (gtk_widget_get_mapped(GTK_WIDGET(a))) return true;
  return false;
}

// How many parents stand under w.
int ParentsOf(GtkWindow* w) {
  int n = 0;
  for (GtkWindow* p = gtk_window_get_transient_for(w); p && n < 16; p = gtk_window_get_transient_for(p)) ++n;
  return n;
}

// The window the modal window w stands on: the end of its chain of parents.
GtkWindow* RootOf(GtkWindow* w) {
  for (int i = 0; i < 16; ++i) {
    GtkWindow* parent = gtk_window_get_transient_for(w);
    if (!parent || Holds(Kept().asides, parent)) break;
    w = parent;
  }
  return w;
}

// The toolkit moves a transient window into the window group of its parent's (the modal windows'
// hold); an aside window is put back into a group of its own, without the grab it was given there.
void KeepOwnGroup(GtkWindow* a) {
  if (gtk_window_has_group(a) && gtk_window_get_group(a) != gtk_window_get_group(nullptr)) return;
  gtk_grab_remove(GTK_WIDGET(a));
  GtkWindowGroup* own = gtk_window_group_new();
  gtk_window_group_add_window(own, a);
  g_object_unref(own);  // the window keeps it
}

// The window an aside window stands on while modal windows are up: the modal window opened before
// the newest one, else the one the modal windows stand on.
GtkWindow* UnderNewest() {
  const Windows& k = Kept();
  if (k.modals.empty()) return nullptr;
  return k.modals.size() > 1 ? k.modals[k.modals.size() - 2] : RootOf(k.modals.back());
}

// While a modal window is up an aside window is a transient window of the one under the newest:
// the window manager raises it with them above a maximised main window, keeps the modal window
// clicked above it, and raises it above them when it is clicked itself. With no modal window it is
// a window of its own, which a click on the main window covers.
void PlaceAsides() {
  Windows& k = Kept();
  GtkWindow* root = UnderNewest();
  for (GtkWindow* a : k.asides) {
    if (a != root && gtk_window_get_transient_for(a) != root) gtk_window_set_transient_for(a, root);
    KeepOwnGroup(a);
  }
}

// The window that gets the keys when no modal window is left: the program's main window.
GtkWindow* MainWindow() {
  auto* top = wxTheApp ? dynamic_cast<wxTopLevelWindow*>(wxTheApp->GetTopWindow()) : nullptr;
  GtkWidget* w = top && top->IsShown() ? top->GetHandle() : nullptr;
  return w && GTK_IS_WINDOW(w) && gtk_widget_get_mapped(w) ? GTK_WINDOW(w) : nullptr;
}

// The window manager turns down a request for the keys stamped older than the user's last action
// (the event that set the change off is over by now): the X server's present time.
guint32 Now(GtkWindow* w) {
  GdkWindow* gdk = gtk_widget_get_window(GTK_WIDGET(w));
  return gdk && GDK_IS_X11_WINDOW(gdk) ? gdk_x11_get_server_time(gdk) : GDK_CURRENT_TIME;
}

gboolean FrontNow(gpointer) {
  Windows& k = Kept();
  k.pendingFront = 0;
  if (!AsideShown()) return G_SOURCE_REMOVE;
  GtkWindow* front = k.modals.empty() ? MainWindow() : k.modals.back();
  if (front) gtk_window_present_with_time(front, Now(front));
  // A window manager maps a window that does not take the keys under the one that has them and
  // the windows that one stands on, and raises a modal window together with those, keeping the
  // others where they were: the viewer asked for from a dialog opened from a dialog would stay
  // hidden behind the opener. It goes right under the newest.
  GdkWindow* newest = front && !k.modals.empty() ? gtk_widget_get_window(GTK_WIDGET(front)) : nullptr;
  for (GtkWindow* a : k.asides)
    if (newest && gtk_widget_get_mapped(GTK_WIDGET(a)) && a != front)
      gdk_window_restack(gtk_widget_get_window(GTK_WIDGET(a)), newest, FALSE);
  return G_SOURCE_REMOVE;
}

// Once the window system has done what the change set off (a window unmapped is destroyed, the
// viewer raised by its own request is in front).
void FrontLater() {
  Windows& k = Kept();
  if (!k.pendingFront) k.pendingFront = g_timeout_add(50, FrontNow, nullptr);
}

void Forget(GtkWindow* w) {
  Windows& k = Kept();
  const auto at = std::find(k.modals.begin(), k.modals.end(), w);
  if (at == k.modals.end()) return;
  const bool wasNewest = at + 1 == k.modals.end();
  k.modals.erase(at);
  PlaceAsides();
  if (wasNewest) FrontLater();
}

// A top-level window shown (mapped), hidden or destroyed, made modal or no longer modal.
void Changed(GtkWindow* w, bool shown) {
  Windows& k = Kept();
  if (Holds(k.asides, w)) {
    if (shown) PlaceAsides();
    return;
  }
  const bool modalShown = shown && gtk_window_get_modal(w);
  if (modalShown == Holds(k.modals, w)) return;
  if (!modalShown) return Forget(w);
  k.modals.push_back(w);
  PlaceAsides();
  if (AsideShown()) FrontLater();
}

void OnModalChanged(GObject* object, GParamSpec*, gpointer) {
  Changed(GTK_WINDOW(object), gtk_widget_get_mapped(GTK_WIDGET(object)));
}
void OnDestroyed(GtkWidget* widget, gpointer) { Changed(GTK_WINDOW(widget), false); }

// The toolkit makes a dialog modal just after it is shown, and no longer modal before it goes: each
// top-level window is followed from its first show.
void Follow(GtkWindow* w) {
  static const char kFollowed[] = "program-window-followed";
  if (g_object_get_data(G_OBJECT(w), kFollowed)) return;
  g_object_set_data(G_OBJECT(w), kFollowed, GINT_TO_POINTER(1));
  g_signal_connect(w, "notify::modal", G_CALLBACK(OnModalChanged), nullptr);
  g_signal_connect(w, "destroy", G_CALLBACK(OnDestroyed), nullptr);
}

gboolean OnMapping(GSignalInvocationHint*, guint count, const GValue* params, gpointer unmapping) {
  GObject* object = count ? static_cast<GObject*>(g_value_get_object(&params[0])) : nullptr;
  if (!object || !GTK_IS_WINDOW(object)) return TRUE;
  Follow(GTK_WINDOW(object));
  Changed(GTK_WINDOW(object), GPOINTER_TO_INT(unmapping) == 0);
  return TRUE;
}

void HookOnce() {
  Windows& k = Kept();
  if (k.hooked) return;
  k.hooked = true;
  for (const char* signal : {"map", "unmap"})
    g_signal_add_emission_hook(g_signal_lookup(signal, GTK_TYPE_WIDGET), 0, OnMapping,
                               GINT_TO_POINTER(signal[0] == 'u'), nullptr);
  // The windows already up.
  GList* tops = gtk_window_list_toplevels();
  for (GList* t = tops; t; t = t->next) {
    Follow(GTK_WINDOW(t->data));
    Changed(GTK_WINDOW(t->data), gtk_widget_get_mapped(GTK_WIDGET(t->data)));
  }
  g_list_free(tops);
  // The toolkit lists them in no particular order: a dialog opened from a dialog is newer than the
  // one it stands on (else the first viewer asked for from it would put the opener in front).
  std::stable_sort(k.modals.begin(), k.modals.end(),
                   [](GtkWindow* a, GtkWindow* b) { return ParentsOf(a) < ParentsOf(b); });
  PlaceAsides();
}

void ForgetAside(GtkWidget* widget, gpointer) {
  auto& asides = Kept().asides;
  asides.erase(std::remove(asides.begin(), asides.end(), GTK_WINDOW(widget)), asides.end());
}

}  // namespace

void StandAmongModalWindows(wxTopLevelWindow* aside) {
  GtkWidget* widget = aside ? aside->GetHandle() : nullptr;
  if (!widget || !GTK_IS_WINDOW(widget)) return;
  HookOnce();
  Windows& k = Kept();
  if (Holds(k.asides, GTK_WINDOW(widget))) return;
  k.asides.push_back(GTK_WINDOW(widget));
  g_signal_connect(widget, "destroy", G_CALLBACK(ForgetAside), nullptr);
  PlaceAsides();
}

void FrontToNewestModal() {
  if (!Kept().modals.empty()) FrontLater();
}

}  // namespace gui
