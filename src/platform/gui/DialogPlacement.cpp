/*
 * Centres a dialog not yet shown over its parent, realizes its GTK widget, then moves the native
 * window to that centred position.
 */
#include "DialogPlacement.h"

#include <gtk/gtk.h>
#include <wx/dialog.h>

namespace gui {

void PlaceGrownDialog(wxDialog* dialog) {
  if (!dialog || dialog->IsShown()) return;
  dialog->CentreOnParent();
  GtkWidget* widget = dialog->GetHandle();
  if (!widget) return;
  gtk_widget_realize(widget);
  if (GdkWindow* window = gtk_widget_get_window(widget))
    gdk_window_move(window, dialog->GetPosition().x, dialog->GetPosition().y);
}

}  // namespace gui
