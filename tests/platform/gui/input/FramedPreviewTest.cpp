// The print preview under a window manager, as on the user's desktop: its frame is on the screen
// as soon as the command returns, so that GTK never lays out its buttons first in a sliver of the
// frame. The preview is the first frame the manager frames, so the toolkit knows no frame sizes
// yet: held back for them, the frame was allocated a sliver and its buttons laid out in it.
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/print.h>
#include <wx/uiaction.h>

#include "CDC.h"
#include "DocView.h"
#include "FrameShow.h"
#include "FrameWnd.h"
#include "ToolkitMessages.h"
#include "ShownWindows.h"
#include "WindowManager.h"
#include "WindowSystem.h"

namespace {

class LineView : public CView {
public:
  void OnDraw(CDC* dc) override { dc->TextOut(1440, 1440, "冷房負荷計算書"); }
};

// The program's window with one view to preview: a frame over a document of its own.
struct PreviewHost {
  class Doc : public CDocument {} doc;
  LineView view;
  CFrameWnd frame;
  bool Made() { return frame.Create("Orvane", &doc, CSize(700, 500)) && frame.CreateView(view); }
};

class FramedPreview : public ::testing::Test {
protected:
  static void SetUpTestSuite() { SuiteWindowManager::Start(); }
  static void TearDownTestSuite() { SuiteWindowManager::Stop(); }
};

wxPreviewFrame* Preview() {
  for (wxWindow* w : wxTopLevelWindows)
    if (auto* p = dynamic_cast<wxPreviewFrame*>(w)) return p;
  return nullptr;
}

TEST_F(FramedPreview, IsShownAtItsSizeAsTheCommandReturns) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  ASSERT_TRUE(SuiteWindowManager::Framing());
  PreviewHost host;
  ASSERT_TRUE(host.Made());
  LineView& view = host.view;
  CFrameWnd& frame = host.frame;
  // The preview is the first frame the manager frames: the toolkit knows no frame sizes yet.
  ToolkitMessages toolkit;
  view.OnFilePrintPreview();
  wxPreviewFrame* preview = Preview();
  ASSERT_NE(preview, nullptr);
  // Not held back until the manager answers: GTK has the window to show with the size it was given.
  EXPECT_TRUE(gtk_widget_get_visible(preview->GetHandle()));
  int width = 0, height = 0;
  gtk_window_get_size(GTK_WINDOW(preview->GetHandle()), &width, &height);
  EXPECT_GE(height, 600);
  gui::WaitForWindows(500);
  EXPECT_GE(preview->GetClientSize().y, 600);
  toolkit.ExpectNoneSinceLastStep("preview");
  preview->Close(true);
  frame.GetFrame()->Destroy();
  gui::ProcessPendingEvents();
}

// As a user opens it from the program's window: the preview comes in front and takes the keys.
TEST_F(FramedPreview, OpenedFromTheProgramsWindowItTakesTheKeys) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  ASSERT_TRUE(SuiteWindowManager::Framing());
  PreviewHost host;
  ASSERT_TRUE(host.Made());
  LineView& view = host.view;
  CFrameWnd& frame = host.frame;
  wxFrame* main = frame.GetFrame();
  gui::ShowFrame(main);
  main->Raise();
  ASSERT_TRUE(shown_windows::Settled([&] { return main->IsActive(); })) << "the program's window never had the keys";
  view.OnFilePrintPreview();
  wxPreviewFrame* preview = Preview();
  ASSERT_NE(preview, nullptr);
  EXPECT_TRUE(shown_windows::Settled([&] { return preview->IsActive(); })) << "the keys stayed with the program's window";
  EXPECT_TRUE(StandsAbove(preview, main));
  preview->Close(true);
  main->Destroy();
  gui::ProcessPendingEvents();
}

// The keys go to the page (not to the print button), and back to the view when it closes.
TEST_F(FramedPreview, ThePageHasTheKeysAndTheViewHasThemAgainAfterwards) {
  if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
  ASSERT_TRUE(SuiteWindowManager::Framing());
  PreviewHost host;
  ASSERT_TRUE(host.Made());
  wxFrame* main = host.frame.GetFrame();
  wxWindow* viewWindow = host.view.GetWx();
  gui::ShowFrame(main);
  main->Raise();
  ASSERT_TRUE(shown_windows::Settled([&] { return main->IsActive(); }));
  viewWindow->SetFocus();
  ASSERT_TRUE(shown_windows::Settled([&] { return wxWindow::FindFocus() == viewWindow; }));
  host.view.OnFilePrintPreview();
  wxPreviewFrame* preview = Preview();
  ASSERT_NE(preview, nullptr);
  wxPrintPreviewBase* pages = preview->GetControlBar()->GetPrintPreview();
  ASSERT_TRUE(shown_windows::Settled([&] { return preview->IsActive(); }));
  EXPECT_EQ(wxWindow::FindFocus(), pages->GetCanvas()) << "the page does not have the keys";
  const int zoom = pages->GetZoom();
  wxUIActionSimulator keys;
  keys.Text("+");
  gui::WaitForWindows(200);
  EXPECT_GT(pages->GetZoom(), zoom) << "+ did not zoom in";
  keys.Char(WXK_ESCAPE);
  gui::WaitForWindows(300);
  EXPECT_TRUE(shown_windows::Settled([&] { return main->IsActive() && wxWindow::FindFocus() == viewWindow; }))
      << "the keys did not come back to the view";
  main->Destroy();
  gui::ProcessPendingEvents();
}

}  // namespace
