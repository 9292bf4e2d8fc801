// The toolkit's own windows speak Japanese, as the programs' own texts do, whatever LANG says
// (the test command runs without a Japanese LANG): the print dialog's and the file chooser's
// buttons, read from the windows on the screen.
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/filedlg.h>
#include <wx/frame.h>
#include <wx/printdlg.h>

#include <clocale>
#include <string>
#include <vector>

#include "ProgramSteps.h"
#include "ScriptedPorts.h"
#include "WindowSystem.h"
#include "WxText.h"

namespace {

// The toolkit's window of the given kind on the screen.
GtkWidget* Shown(const char* typeName) {
  GtkWidget* found = nullptr;
  GList* tops = gtk_window_list_toplevels();
  for (GList* t = tops; t; t = t->next)
    if (std::string(G_OBJECT_TYPE_NAME(t->data)) == typeName && gtk_widget_get_mapped(GTK_WIDGET(t->data)))
      found = GTK_WIDGET(t->data);
  g_list_free(tops);
  return found;
}

void CollectButtonTexts(GtkWidget* w, bool inButton, std::vector<wxString>& texts) {
  if (inButton && GTK_IS_LABEL(w)) texts.push_back(wxString::FromUTF8(gtk_label_get_text(GTK_LABEL(w))));
  if (GTK_IS_CONTAINER(w)) {
    GList* children = gtk_container_get_children(GTK_CONTAINER(w));
    for (GList* c = children; c; c = c->next)
      CollectButtonTexts(GTK_WIDGET(c->data), inButton || GTK_IS_BUTTON(w), texts);
    g_list_free(children);
  }
}

// The texts of the buttons of the toolkit's window typeName, read once it is on the screen, then
// the window cancelled.
std::vector<wxString> ButtonsOf(const char* typeName, const std::function<void()>& open) {
  std::vector<wxString> texts;
  program_steps::WhenShown::Run([typeName] { return Shown(typeName) ? wxTheApp->GetTopWindow() : nullptr; },
                                [&](wxWindow*) {
                                  GtkWidget* dialog = Shown(typeName);
                                  CollectButtonTexts(dialog, false, texts);
                                  gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_CANCEL);
                                });
  open();
  return texts;
}

bool HasButton(const std::vector<wxString>& texts, const char* cp932) {
  for (const wxString& t : texts)
    if (t.Contains(gui::ToWx(cp932))) return true;
  return false;
}

std::string Joined(const std::vector<wxString>& texts) {
  std::string all;
  for (const wxString& t : texts) all += std::string(t.utf8_str()) + " | ";
  return all;
}

class ToolkitLanguage : public ::testing::Test {
protected:
  void SetUp() override {
    if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
    main = new wxFrame(nullptr, wxID_ANY, "main");
    wxTheApp->SetTopWindow(main);
    main->Show();
    gui::WaitForWindows(200);
  }
  void TearDown() override {
    if (main) main->Destroy();
    gui::WaitForWindows(100);
  }
  TempFolder folder;
  wxFrame* main = nullptr;
};

TEST_F(ToolkitLanguage, PrintDialogsButtonsReadInJapanese) {
  const std::vector<wxString> texts = ButtonsOf("GtkPrintUnixDialog", [&] {
    wxPrintDialogData data;
    wxPrintDialog dialog(main, &data);
    dialog.ShowModal();
  });
  ASSERT_FALSE(texts.empty());
  EXPECT_TRUE(HasButton(texts, "印刷")) << Joined(texts);
  EXPECT_TRUE(HasButton(texts, "キャンセル")) << Joined(texts);
  EXPECT_FALSE(HasButton(texts, "Cancel")) << Joined(texts);
}

TEST_F(ToolkitLanguage, FileChoosersButtonsReadInJapanese) {
  const std::vector<wxString> texts = ButtonsOf("GtkFileChooserDialog", [&] {
    wxFileDialog dialog(main, "名前を付けて保存", wxString::FromUTF8(platform::NativePath(folder.Path()).c_str()),
                        "a.txt", "*", wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    dialog.ShowModal();
  });
  ASSERT_FALSE(texts.empty());
  EXPECT_TRUE(HasButton(texts, "保存")) << Joined(texts);
  EXPECT_TRUE(HasButton(texts, "キャンセル")) << Joined(texts);
  EXPECT_FALSE(HasButton(texts, "Cancel")) << Joined(texts);
}

}  // namespace
