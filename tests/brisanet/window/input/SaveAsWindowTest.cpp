// Save As of the solar gain program through the toolkit's real file chooser: the chooser is given
// the name the file will get, and a file of that name is replaced only when the user says so,
// whether the name was taken as given or typed without its extension (which is added after the
// chooser closes). The file's bytes are compared before and after.
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/menu.h>

#include <fstream>
#include <iterator>
#include <string>

#include "../StartedSun.h"
#include "BrisanetCommands.h"
#include "CBrisanetDoc.h"
#include "ControlIds.h"
#include "FileErrorMessage.h"
#include "Folders.h"
#include "ProgramSteps.h"

namespace {

using program_steps::WhenShown;

// The chooser on the screen that no step has answered yet.
GtkWidget* ShownChooser() {
  GtkWidget* found = nullptr;
  GList* tops = gtk_window_list_toplevels();
  for (GList* t = tops; t; t = t->next)
    if (GTK_IS_FILE_CHOOSER(t->data) && gtk_widget_get_mapped(GTK_WIDGET(t->data)) &&
        !g_object_get_data(G_OBJECT(t->data), "answered"))
      found = GTK_WIDGET(t->data);
  g_list_free(tops);
  return found;
}

wxWindow* WhenChooserShown() { return ShownChooser() ? wxTheApp->GetTopWindow() : nullptr; }

// Answers the chooser as its buttons do.
void Answer(GtkWidget* chooser, int response) {
  ASSERT_NE(chooser, nullptr);
  g_object_set_data(G_OBJECT(chooser), "answered", chooser);
  gtk_dialog_response(GTK_DIALOG(chooser), response);
}

std::string Contents(const CString& path) {
  std::ifstream in(platform::NativePath(path), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void SaveAs(wxFrame* frame) {
  wxMenu* menu = nullptr;
  frame->GetMenuBar()->FindItem(gui::ToWxId(static_cast<int>(brisanet::ID_FILE_SAVE_AS)), &menu);
  ASSERT_NE(menu, nullptr);
  menu->SendEvent(gui::ToWxId(static_cast<int>(brisanet::ID_FILE_SAVE_AS)));
  gui::ProcessPendingEvents();
}

TEST(SaveAsWindow, AnExistingTableFileIsReplacedOnlyWhenTheUserSaysSo) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  StartedSun sun;
  ASSERT_TRUE(sun.Started());
  const CString title = sun.App().GetDocument()->m_strTitle;
  const CString path = platform::JoinPath(platform::DocumentsFolder(), title + ".sun");
  ASSERT_TRUE(platform::CreateFolders(platform::DocumentsFolder()));
  std::ofstream(platform::NativePath(path), std::ios::binary) << "an earlier run of the whole year\r\n";
  const std::string before = Contents(path);
  ScriptedMessageBox box;  // any other message fails the test

  // The name as given, taken at once: asked of the file itself; declined, the chooser comes back
  // and is cancelled.
  box.Expect(platform::ReplaceQuestionText(path), IDCANCEL, MB_OKCANCEL | MB_ICONQUESTION);
  int choosers = 0;
  std::string offered;
  WhenShown::Run(WhenChooserShown, [&](wxWindow*) {
    ++choosers;
    GtkWidget* chooser = ShownChooser();
    gchar* name = gtk_file_chooser_get_current_name(GTK_FILE_CHOOSER(chooser));
    offered = name ? name : "";
    g_free(name);
    WhenShown::Run(WhenChooserShown, [&](wxWindow*) {
      ++choosers;
      Answer(ShownChooser(), GTK_RESPONSE_CANCEL);
    });
    Answer(chooser, GTK_RESPONSE_ACCEPT);
  });
  SaveAs(sun.Frame());
  EXPECT_EQ(choosers, 2);
  EXPECT_EQ(offered, platform::NativePath(title + ".sun")) << "the chooser is not given the file's name";
  EXPECT_EQ(box.Remaining(), 0) << "replaced without asking";
  EXPECT_EQ(Contents(path), before);

  // The name typed without its extension: asked of the name the file gets; yes replaces it.
  box.Expect(platform::ReplaceQuestionText(path), IDOK, MB_OKCANCEL | MB_ICONQUESTION);
  box.Expect("「" + path + "」に保存しました。", IDOK, MB_OK | MB_ICONINFORMATION);
  WhenShown::Run(WhenChooserShown, [&](wxWindow*) {
    GtkWidget* chooser = ShownChooser();
    gtk_file_chooser_set_current_name(GTK_FILE_CHOOSER(chooser), platform::NativePath(title).c_str());
    Answer(chooser, GTK_RESPONSE_ACCEPT);
  });
  SaveAs(sun.Frame());
  EXPECT_EQ(box.Remaining(), 0);
  const std::string after = Contents(path);
  EXPECT_NE(after, before);
  EXPECT_NE(after.find(title.GetString()), std::string::npos) << "not the table of this run";
}

}  // namespace
