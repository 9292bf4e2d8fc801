#pragma once
// What window tests look for on the screen: the help viewer, the toolkit's own message box, and a
// state the window manager reaches a moment after a click or a new window.
#include <gtk/gtk.h>
#include <wx/html/helpfrm.h>
#include <wx/toplevel.h>

#include <functional>

#include "CString.h"
#include "WindowSystem.h"
#include "WxText.h"

namespace shown_windows {

inline wxHtmlHelpFrame* ShownViewer() {
  for (wxWindow* w : wxTopLevelWindows)
    if (auto* frame = dynamic_cast<wxHtmlHelpFrame*>(w); frame && frame->IsShown()) return frame;
  return nullptr;
}

// The toolkit's message box on the screen, if any (it runs a loop of its own, out of wxWidgets'
// sight); the newest when there are several.
inline GtkWidget* ShownMessage() {
  GtkWidget* found = nullptr;
  GList* tops = gtk_window_list_toplevels();
  for (GList* t = tops; t; t = t->next)
    if (GTK_IS_MESSAGE_DIALOG(t->data) && gtk_widget_get_mapped(GTK_WIDGET(t->data))) found = GTK_WIDGET(t->data);
  g_list_free(tops);
  return found;
}

// The text of the toolkit's message box.
inline CString MessageText(GtkWidget* message) {
  gchar* text = nullptr;
  g_object_get(message, "text", &text, nullptr);
  const CString shown = gui::FromWx(wxString::FromUTF8(text ? text : ""));
  g_free(text);
  return shown;
}

// Whether holds becomes true within a second, the window manager restacking and handing the keys
// over meanwhile.
inline bool Settled(const std::function<bool()>& holds) {
  for (int i = 0; i < 20; ++i) {
    if (holds()) return true;
    gui::WaitForWindows(50);
  }
  return holds();
}

}  // namespace shown_windows
