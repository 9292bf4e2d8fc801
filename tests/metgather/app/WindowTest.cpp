// Real windows under a display (Xvfb in the test run): each dialog opens and closes, the main
// window shows the index page of a local server, and the look choice is kept.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/image.h>
#include <wx/menu.h>

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/progdlg.h>
#include <wx/timer.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>

#include <unistd.h>

#include <wx/html/htmlcell.h>

#include "CAboutDlg.h"
#include "CMainFrame.h"
#include "CMetgatherApp.h"
#include "CMetgatherView.h"
#include "CSelectBlkDlg.h"
#include "DataFolderFixture.h"
#include "LocalHttpServer.h"
#include "ObservationQuery.h"
#include "PageWriter.h"
#include "ScriptedPorts.h"
#include "WindowSystem.h"
#include "WxText.h"

namespace {

bool StartWindows() {
  static const bool started = [] {
    if (!gui::DisplayAnswers()) return false;
    static int argc = 1;
    static char name[] = "metgather_tests";
    static char* argv[] = {name, nullptr};
    if (!wxTheApp) wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(argc, argv)) return false;
    wxTheApp->CallOnInit();
    wxInitAllImageHandlers();
    return true;
  }();
  return started;
}

void Pump() {
  for (int i = 0; i < 5; ++i) {
    wxTheApp->ProcessPendingEvents();
    wxYield();
  }
}

// Saves what the screen shows of a window, for a look at the Japanese texts.
void SaveScreenshot(wxWindow* w, const char* name) {
  const char* folder = std::getenv("METGATHER_SCREENSHOTS");
  if (!folder || !w) return;
  w->Update();
  const wxRect r = w->GetScreenRect();
  wxBitmap bitmap(r.width, r.height, 24);
  wxMemoryDC mem(bitmap);
  wxScreenDC screen;
  mem.Blit(0, 0, r.width, r.height, &screen, r.x, r.y);
  mem.SelectObject(wxNullBitmap);
  bitmap.SaveFile(wxString::FromUTF8(folder) + "/" + name, wxBITMAP_TYPE_PNG);
}

// Profile files go to a temporary configuration folder.
class ConfigFolder {
public:
  explicit ConfigFolder(const TempFolder& tmp) {
    const char* former = std::getenv("XDG_CONFIG_HOME");
    m_had = former != nullptr;
    if (former) m_former = former;
    ::setenv("XDG_CONFIG_HOME", platform::NativePath(tmp.File("config")).c_str(), 1);
  }
  ~ConfigFolder() {
    if (m_had) ::setenv("XDG_CONFIG_HOME", m_former.c_str(), 1);
    else ::unsetenv("XDG_CONFIG_HOME");
  }

private:
  bool m_had = false;
  std::string m_former;
};

// Lets the windows run until the view's fetch has ended (at most limit).
CMetgatherView::Outcome WaitForPage(CMetgatherView& view, std::chrono::seconds limit = std::chrono::seconds(20)) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (view.IsLoading() && std::chrono::steady_clock::now() < end) {
    wxTheApp->ProcessPendingEvents();
    wxYield();
    wxMilliSleep(5);
  }
  Pump();
  return view.IsLoading() ? CMetgatherView::Outcome::none : view.LastOutcome();
}

CMetgatherView::Outcome Show(CMetgatherView& view, const std::string& url) {
  view.Navigate(url.c_str());
  return WaitForPage(view);
}

#define REQUIRE_DISPLAY() \
  if (!StartWindows()) GTEST_SKIP() << "no display"

TEST(MetgatherWindows, StationDialogOpensAndCloses) {
  REQUIRE_DISPLAY();
  DataFolderFixture data;
  data.WriteCountries({"日本-東京", "日本-那覇"});
  CSelectBlkDlg dlg;
  wxTheApp->CallAfter([&dlg] {
    EXPECT_NE(dlg.GetWxDialog(), nullptr);
    dlg.m_cmbCountry.Choose(1);
    SaveScreenshot(reinterpret_cast<wxWindow*>(dlg.GetWxDialog()), "station-dialog.png");
    dlg.ClickButton(IDOK);
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.m_nBlockNo, 47936);
  EXPECT_EQ(dlg.m_nSpan, 1);
}

TEST(MetgatherWindows, AboutBoxOpensAndCloses) {
  REQUIRE_DISPLAY();
  CAboutDlg about;
  wxTheApp->CallAfter([&about] {
    // The caption is not cut: the dialog is wider than its text and the title bar's buttons.
    auto* dialog = reinterpret_cast<wxWindow*>(about.GetWxDialog());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetLabel(), gui::ToWx("バージョン情報 Metgather"));
    const int caption = dialog->GetTextExtent(dialog->GetLabel()).x;
    EXPECT_GT(dialog->GetSize().x, caption + 120) << caption;
    SaveScreenshot(dialog, "about.png");
    about.ClickButton(IDOK);
  });
  EXPECT_EQ(about.DoModal(), IDOK);
}

class MainWindow : public ::testing::Test {
protected:
  void SetUp() override {
    if (!StartWindows()) GTEST_SKIP() << "no display";
  }
};

TEST_F(MainWindow, ShowsTheIndexPageFollowsLinksAndKeepsTheLook) {
  TempFolder tmp;
  ConfigFolder config(tmp);
  LocalHttpServer server([](const std::string& target) {
    HttpReply r;
    if (target == "/obd/stats/etrn/index.php")
      r.body = u8"<html><head><meta charset=\"utf-8\"></head><body><h1>過去の気象データ検索</h1>"
               u8"<a href=\"select/prefecture.php?prec_no=44\">東京都</a></body></html>";
    else if (target == "/obd/stats/etrn/select/prefecture.php?prec_no=44")
      r.body = "<html><body><p>地点の選択</p></body></html>";
    else
      r.status = 404;
    return r;
  });
  CMetgatherApp app;
  EXPECT_EQ(app.LoadServer(), CString("https://www.data.jma.go.jp"));
  app.WriteProfileString("Settings", "Server", server.Base().c_str());
  EXPECT_EQ(app.LoadServer(), CString(server.Base().c_str()));

  app.m_doc.m_strServer = app.LoadServer();
  auto* frame = new CMainFrame(app.m_doc, app);
  frame->Show();
  Pump();
  frame->GetView()->OnInitialUpdate();
  EXPECT_EQ(WaitForPage(*frame->GetView()), CMetgatherView::Outcome::shown);
  EXPECT_NE(frame->GetView()->ToText().Find(gui::ToWx("過去の気象データ検索")), wxNOT_FOUND);
  SaveScreenshot(frame, "main-window.png");
  EXPECT_EQ(Show(*frame->GetView(), metgather::ResolveLink(frame->GetView()->CurrentUrl(),
                                                           "select/prefecture.php?prec_no=44").GetString()),
            CMetgatherView::Outcome::shown);
  EXPECT_NE(frame->GetView()->ToText().Find(gui::ToWx("地点の選択")), wxNOT_FOUND);
  EXPECT_EQ(Show(*frame->GetView(), server.Base() + "/missing"), CMetgatherView::Outcome::notFetched);
  EXPECT_EQ(frame->GetView()->CurrentUrl(),
            CString((server.Base() + "/obd/stats/etrn/select/prefecture.php?prec_no=44").c_str()));

  wxMenuBar* bar = frame->GetMenuBar();
  EXPECT_EQ(bar->GetMenuLabelText(0), gui::ToWx("ファイル"));
  EXPECT_FALSE(bar->IsEnabled(CMainFrame::ID_REGISTER_KVD));
  EXPECT_EQ(frame->GetLook(), CMainFrame::kDefaultLook);
  frame->OnApplicationLook(219);
  frame->OnApplicationLook(211);  // no such look
  EXPECT_EQ(frame->GetLook(), 219);
  frame->Destroy();
  Pump();

  auto* again = new CMainFrame(app.m_doc, app);
  EXPECT_EQ(again->GetLook(), 219);
  again->Destroy();
  Pump();
}

// The view's URL hook, watched: every URL the page asks the view to open, and the answer.
class WatchedView : public CMetgatherView {
public:
  using CMetgatherView::CMetgatherView;
  wxHtmlOpeningStatus OnOpeningURL(wxHtmlURLType type, const wxString& url, wxString* redirect) const override {
    const wxHtmlOpeningStatus status = CMetgatherView::OnOpeningURL(type, url, redirect);
    asked.push_back({url, status});
    return status;
  }
  mutable std::vector<std::pair<wxString, wxHtmlOpeningStatus>> asked;
};

// A downloaded page shows its text and links; it opens no local file and fetches nothing itself.
TEST_F(MainWindow, APageOpensNothingItNames) {
  TempFolder tmp;
  wxImage(4, 4).SaveFile(wxString::FromUTF8(platform::NativePath(tmp.File("local.png"))), wxBITMAP_TYPE_PNG);
  const std::string local = platform::NativePath(tmp.File("local.png"));
  std::string page;
  LocalHttpServer server([&page](const std::string& target) {
    HttpReply r;
    if (target == "/page") r.body = page;
    else r.status = 404;
    return r;
  });
  page = "<html><body background=\"file://" + local + "\"><p>観測所</p>"
         "<img src=\"file://" + local + "\"><img src=\"" + local + "\"><img src=\"../../" + local + "\">"
         "<img src=\"" + server.Base() + "/image.png\"><a href=\"file://" + local + "\">リンク</a></body></html>";
  wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "view");
  auto* view = new WatchedView(frame, server.Base().c_str());
  frame->Show();
  ASSERT_EQ(Show(*view, server.Base() + "/page"), CMetgatherView::Outcome::shown);
  Pump();
  EXPECT_NE(view->ToText().Find(gui::ToWx("観測所")), wxNOT_FOUND);
  EXPECT_NE(view->ToText().Find(gui::ToWx("リンク")), wxNOT_FOUND);
  // The written page names no image or background: the view is asked for nothing.
  for (const auto& [url, status] : view->asked) EXPECT_EQ(status, wxHTML_BLOCK) << url;
  EXPECT_TRUE(view->asked.empty());
  EXPECT_EQ(server.Targets(), std::vector<std::string>{"/page"});
  frame->Destroy();
  Pump();
}

TEST_F(MainWindow, TheStationChoiceReachesTheDocument) {
  DataFolderFixture data;
  data.WriteCountries({"日本-仙台"});
  ConfigFolder config(data.Temp());
  CMetgatherApp app;
  auto* frame = new CMainFrame(app.m_doc, app);
  CDialog::ModalRunner former = CDialog::SetModalRunner([](CDialog& d) -> INT_PTR {
    d.OnInitDialog();
    static_cast<CSelectBlkDlg&>(d).m_cmbSpan.Choose(0);
    d.ClickButton(IDOK);
    return d.GetModalResult();
  });
  metgather::StationChoice choice;
  EXPECT_TRUE(frame->ChooseStation(choice));
  CDialog::SetModalRunner(former);
  EXPECT_EQ(choice.countryName, CString("日本-仙台"));
  EXPECT_EQ(choice.precNo, 34);
  EXPECT_EQ(choice.blockNo, 47590);
  EXPECT_EQ(choice.span, 0);
  EXPECT_EQ(choice.day, 15);
  frame->Destroy();
  Pump();
}

// The series of downloads shows its progress window while a page is on its way from a server
// that never answers; the window's Cancel button, clicked there, stops the series at once and
// the document keeps what it held.
TEST_F(MainWindow, TheProgressWindowsCancelStopsAStalledSeries) {
  TempFolder tmp;
  ConfigFolder config(tmp);
  LocalHttpServer server([](const std::string&) {
    HttpReply r;
    r.stall = true;
    return r;
  }, std::chrono::seconds(40));
  CMetgatherApp app;
  app.m_doc.m_strServer = server.Base().c_str();
  app.m_doc.m_strDocFolder = tmp.Path();
  app.m_doc.m_dTemp[0][0][0] = 12.5;
  app.m_doc.m_bReady = 1;
  auto* frame = new CMainFrame(app.m_doc, app);
  frame->Show();
  Pump();

  // Looks at the windows every 100 ms while the series runs; the progress window's updates let
  // the timer through as they let the user's click through.
  class CancelClicker : public wxTimer {
  public:
    CancelClicker(CMainFrame& frame, LocalHttpServer& server) : m_frame(frame), m_server(server) {}
    void Notify() override {
      wxProgressDialog* progress = m_frame.Progress().Window();
      // Clicked once the first page has been asked for and the windows went on answering.
      if (clicked || !progress || m_server.Targets().empty() || ++m_rounds < 5) return;
      shown = progress->IsShown();
      shownText = progress->GetMessage();
      SaveScreenshot(progress, "download-progress.png");
      auto* cancel = dynamic_cast<wxButton*>(wxWindow::FindWindowById(wxID_CANCEL, progress));
      if (!cancel) return;
      cancelLabel = cancel->GetLabel();
      wxCommandEvent click(wxEVT_BUTTON, wxID_CANCEL);
      click.SetEventObject(cancel);
      cancel->GetEventHandler()->ProcessEvent(click);
      clicked = true;
      Stop();
    }
    bool clicked = false, shown = false;
    wxString shownText, cancelLabel;

  private:
    CMainFrame& m_frame;
    LocalHttpServer& m_server;
    int m_rounds = 0;
  } clicker(*frame, server);
  clicker.Start(100);
  app.m_doc.m_nPageSeconds = 5;  // bounds the test should the click not come
  ScriptedMessageBox box;  // no message: a cancelled series says nothing
  FixedClock clock(LocalTime{2024, 7, 3, 10, 0, 0});
  metgather::StationChoice choice;
  choice.countryName = "日本-東京";
  choice.precNo = 44;
  choice.blockNo = 47662;
  choice.span = 0;
  const auto start = std::chrono::steady_clock::now();
  app.m_doc.ReadObservations(choice);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));
  clicker.Stop();
  EXPECT_TRUE(clicker.clicked);
  EXPECT_TRUE(clicker.shown);
  EXPECT_EQ(clicker.cancelLabel, gui::ToWx("キャンセル"));
  EXPECT_EQ(clicker.shownText, gui::ToWx("アメダスデータを取得しています（0 / 12 ページ）"));
  EXPECT_EQ(server.Targets().size(), 1u);
  EXPECT_EQ(frame->Progress().Window(), nullptr);
  EXPECT_EQ(app.m_doc.m_dTemp[0][0][0], 12.5);
  EXPECT_EQ(app.m_doc.m_bReady, 1);
  frame->Destroy();
  Pump();
}


// Resident memory of this program.
long long ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  long long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * ::sysconf(_SC_PAGESIZE);
}

// What one page may add to the program. AddressSanitizer's red zones and its quarantine of freed
// memory roughly triple what the same page costs; an unbounded page still takes gigabytes.
#if defined(__SANITIZE_ADDRESS__)
constexpr long long kPageBudget = 120LL << 20;
#else
constexpr long long kPageBudget = 40LL << 20;
#endif

std::string Repeat(const std::string& piece, int times) {
  std::string out;
  out.reserve(piece.size() * times);
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

// Pages made to exhaust the view (a table grid past its bound, list items, link words each
// holding the address, many elements or words) arrive from the server as any page does; each is
// shown as the notice naming its address, and the program holds no more than a few tens of MB
// for it. A page within the bounds is shown as sent.
TEST_F(MainWindow, APageBeyondTheViewsBoundsIsShownAsANoticeWithItsAddress) {
  const std::map<std::string, std::string> crafted = {
      {"/cells", "<table>" + Repeat("<tr><td colspan=\"999\">x</td></tr>", 2000) + "</table>"},
      {"/list-items", Repeat("<ul><li>a", 10) + Repeat("<li>x", 19000)},
      {"/link-words", "<a href=\"http://h/" + std::string(1990, 'a') + "\">" + Repeat("w ", 1000) + "</a>"},
      {"/elements", "<html><body>" + Repeat("<p>", 30000) + "</body></html>"},
      {"/words", Repeat("a ", 300000)},
      {"/paragraphs", Repeat("<p>", 1900000)},
  };
  const std::string within = "<html><body>" + Repeat("<b>", 90) + "深い" + Repeat("</b>", 90) +
                              Repeat("<p>段落", 4000) + "<table>" +
                              Repeat("<tr>" + Repeat("<td colspan=2 rowspan=2>升</td>", 20) + "</tr>", 50) +
                              "</table></body></html>";
  LocalHttpServer server([&](const std::string& target) {
    HttpReply r;
    if (target == "/within") r.body = within;
    else if (crafted.count(target)) r.body = crafted.at(target);
    else r.status = 404;
    return r;
  });
  wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "view", wxDefaultPosition, wxSize(800, 600));
  auto* view = new CMetgatherView(frame, server.Base().c_str());
  frame->Show();
  Pump();
  for (const auto& [target, page] : crafted) {
    SCOPED_TRACE(target);
    const long long before = ResidentBytes();
    const std::string url = server.Base() + target;
    ASSERT_EQ(Show(*view, url), CMetgatherView::Outcome::tooLarge);
    EXPECT_LT(ResidentBytes() - before, kPageBudget);
    const wxString text = view->ToText();
    EXPECT_NE(text.Find(gui::ToWx("このページは大きすぎるか複雑すぎるため表示できません。")), wxNOT_FOUND) << text;
    EXPECT_NE(text.Find(wxString::FromUTF8(url)), wxNOT_FOUND) << text;
  }
  const long long before = ResidentBytes();
  ASSERT_EQ(Show(*view, server.Base() + "/within"), CMetgatherView::Outcome::shown);
  view->Refresh();
  Pump();
  EXPECT_LT(ResidentBytes() - before, kPageBudget);
  EXPECT_NE(view->ToText().Find(gui::ToWx("深い")), wxNOT_FOUND);
  EXPECT_NE(view->ToText().Find(gui::ToWx("升")), wxNOT_FOUND);
  EXPECT_EQ(view->CurrentUrl(), CString((server.Base() + "/within").c_str()));
  SaveScreenshot(frame, "page-within-bounds.png");
  frame->Destroy();
  Pump();
}

// Pages served to break the view: deep nesting of every kind, tag names that start with no
// letter, comments that end oddly, lists in lists holding thousands of items, cells and items
// outside any table or list, one link around many words, attribute floods, huge spans and a line
// of thousands of pieces with nowhere to break. Each comes within two seconds, shown within the
// bounds or as the notice; the program grows by less than 100 MB over a plain page, and the
// window's thread is never held for a second, so Escape and the stop link are answered at once.
TEST_F(MainWindow, HostilePagesComeAtOnceAndTheWindowKeepsAnswering) {
  using Outcome = CMetgatherView::Outcome;
  const std::string hiding = "<!-- -- >";
  const std::map<std::string, std::pair<std::string, Outcome>> hostile = {
      {"/underscores", {Repeat("<_>", 40000) + "x" + Repeat("</_>", 40000), Outcome::tooLarge}},
      {"/comment", {hiding + Repeat("<b>", 40000) + "x" + Repeat("</b>", 40000) + "-->", Outcome::shown}},
      {"/nested", {"<html><body>" + Repeat("<b>", 20000) + "x" + Repeat("</b>", 20000) + "</body></html>", Outcome::tooLarge}},
      {"/tables", {Repeat("<table><tr><td>", 10000) + "x", Outcome::tooLarge}},
      {"/spans", {"<table><tr><td colspan=1000000 rowspan=1000000>x</td></tr></table>", Outcome::shown}},
      {"/many-tables", {Repeat("<table><td colspan=1000 rowspan=100>x</table>", 4900), Outcome::tooLarge}},
      {"/unpaired", {Repeat("<_a>", 140000) + Repeat("</_b>", 140000), Outcome::tooLarge}},
      {"/open-cells", {"<table><tr>" + Repeat("<td>x", 1500) + "</tr></table>", Outcome::shown}},
      {"/lists", {Repeat("<ul><li>a", 10) + Repeat("<li>x", 5000), Outcome::shown}},
      {"/cells-outside", {Repeat("<td>x", 5000), Outcome::shown}},
      {"/link", {"<a href=\"http://h/" + std::string(1000000, 'a') + "\">" + Repeat("word ", 1000) + "</a>", Outcome::shown}},
      {"/attributes", {"<p" + Repeat(" a", 400000) + ">x", Outcome::shown}},
      {"/fonts", {Repeat("<font" + Repeat(" size=7", 1400) + ">", 100) + "x", Outcome::shown}},
      {"/preformatted", {"<html><pre>" + Repeat("ab cd ef\n", 60000) + "</pre></html>", Outcome::tooLarge}},
      {"/unbroken", {"<html>" + Repeat("<font size=7>x</font>", 9800) + "</html>", Outcome::shown}},
  };
  LocalHttpServer server([&](const std::string& target) {
    HttpReply r;
    if (hostile.count(target)) r.body = hostile.at(target).first;
    else r.body = "<html><body><p>最初のページ</p></body></html>";
    return r;
  });
  wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "view", wxDefaultPosition, wxSize(800, 600));
  auto* view = new CMetgatherView(frame, server.Base().c_str());
  frame->Show();
  ASSERT_EQ(Show(*view, server.Base() + "/first"), Outcome::shown);
  const long long plain = ResidentBytes();
  for (const auto& [target, page] : hostile) {
    SCOPED_TRACE(target);
    auto last = std::chrono::steady_clock::now();
    std::chrono::steady_clock::duration held{};
    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
      const auto now = std::chrono::steady_clock::now();
      held = std::max(held, now - last);
      last = now;
    });
    timer.Start(20);
    const auto start = std::chrono::steady_clock::now();
    const std::string url = server.Base() + target;
    EXPECT_EQ(Show(*view, url), page.second);
    view->Refresh();
    Pump();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    timer.Stop();
    EXPECT_LT(held, std::chrono::seconds(1));
    EXPECT_LT(ResidentBytes() - plain, 100LL << 20);
    const bool notice = view->ToText().Find(gui::ToWx("このページは大きすぎるか複雑すぎるため表示できません。")) != wxNOT_FOUND;
    EXPECT_EQ(notice, page.second == Outcome::tooLarge);
    if (notice) EXPECT_NE(view->ToText().Find(wxString::FromUTF8(url)), wxNOT_FOUND);
    else EXPECT_EQ(view->CurrentUrl(), CString(url.c_str()));
  }
  frame->Raise();
  Pump();
  SaveScreenshot(frame, "page-hostile.png");
  frame->Destroy();
  Pump();
}

// An address that holds markup is shown as the address, not as the markup it holds.
TEST_F(MainWindow, TheNoticeShowsTheAddressAsText) {
  LocalHttpServer server([](const std::string&) {
    HttpReply r;
    r.status = 404;
    return r;
  });
  wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "view");
  auto* view = new CMetgatherView(frame, server.Base().c_str());
  frame->Show();
  const std::string url = server.Base() + "/x?<h1>big</h1><a href=\"evil\">click</a>";
  ASSERT_EQ(Show(*view, url), CMetgatherView::Outcome::notFetched);
  const wxString text = view->ToText();
  EXPECT_NE(text.Find(gui::ToWx("接続できませんでした")), wxNOT_FOUND);
  EXPECT_NE(text.Find(wxString::FromUTF8(url)), wxNOT_FOUND) << text;
  frame->Destroy();
  Pump();
}

// The first linked cell of the page the view shows, and where it stands in the window.
wxPoint LinkPosition(CMetgatherView& view) {
  wxHtmlContainerCell* root = view.GetInternalRepresentation();
  for (wxHtmlTerminalCellsInterator it(root->GetFirstTerminal(), root->GetLastTerminal()); it; ++it) {
    const wxHtmlCell* cell = *it;
    if (cell->GetLink()) {
      const wxPoint at = cell->GetAbsPos() + wxPoint(cell->GetWidth() / 2, cell->GetHeight() / 2);
      return view.CalcScrolledPosition(at);
    }
  }
  return wxDefaultPosition;
}

void ClickAt(wxWindow& window, wxPoint at) {
  for (wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP}) {
    wxMouseEvent click(type);
    click.SetPosition(at);
    click.m_leftDown = type == wxEVT_LEFT_DOWN;
    click.SetEventObject(&window);
    window.GetEventHandler()->ProcessEvent(click);
  }
}

// What the server answered is said with the address: its error status, a page past 8 MB.
TEST_F(MainWindow, TheNoticeSaysWhatTheServerAnswered) {
  const std::string huge(9 * 1024 * 1024, 'x');
  LocalHttpServer server([&](const std::string& target) {
    HttpReply r;
    if (target == "/404") r.status = 404;
    else if (target == "/500") r.status = 500;
    else if (target == "/loop") r.status = 302, r.location = "/loop";
    else if (target == "/http09") r.raw = "<html><body>no status line</body></html>";
    else if (target == "/long-header") r.raw = "HTTP/1.1 200 OK\r\nX-Long: " + std::string(1024 * 1024, 'h') + "\r\n\r\nx";
    else r.body = huge;
    return r;
  });
  wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "view", wxDefaultPosition, wxSize(800, 600));
  auto* view = new CMetgatherView(frame, server.Base().c_str());
  frame->Show();
  const struct {
    const char* target;
    CMetgatherView::Outcome outcome;
    const char* text;
  } cases[] = {
      {"/404", CMetgatherView::Outcome::notFetched, "サーバーがエラーを返しました（HTTP 404）。"},
      {"/500", CMetgatherView::Outcome::notFetched, "サーバーがエラーを返しました（HTTP 500）。"},
      {"/huge", CMetgatherView::Outcome::tooLarge, "このページは 8 MB を超えるため、読み込みを中止しました。"},
      {"/loop", CMetgatherView::Outcome::notFetched, "ページの転送（リダイレクト）が 5 回を超えたため、読み込みを中止しました。"},
      {"/http09", CMetgatherView::Outcome::notFetched, "サーバーの応答が Web サーバーの応答として読めませんでした。"},
      {"/long-header", CMetgatherView::Outcome::notFetched, "サーバーの応答が Web サーバーの応答として読めませんでした。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    const std::string url = server.Base() + c.target;
    EXPECT_EQ(Show(*view, url), c.outcome);
    EXPECT_NE(view->ToText().Find(gui::ToWx(c.text)), wxNOT_FOUND) << view->ToText();
    EXPECT_NE(view->ToText().Find(wxString::FromUTF8(url)), wxNOT_FOUND);
    EXPECT_EQ(view->ToText().Find(gui::ToWx("接続できませんでした")), wxNOT_FOUND);
  }
  SaveScreenshot(frame, "page-server-status.png");
  frame->Destroy();
  Pump();
}

// A page nested deeper than the parser reads is not shown cut at that depth: the notice of a
// page too complex to show names it. An empty answer is told as an empty page, not shown blank.
TEST_F(MainWindow, ADeeplyNestedOrEmptyPageIsToldWithItsAddress) {
  using Outcome = CMetgatherView::Outcome;
  const std::map<std::string, std::pair<std::string, Outcome>> pages = {
      {"/divs", {"<html><body><p>before</p>" + Repeat("<div>", 300) + "x" + Repeat("</div>", 300) + "<p>after</p>",
                 Outcome::tooLarge}},
      {"/tables", {"<p>before</p>" + Repeat("<table>", 5000) + "x", Outcome::tooLarge}},
      {"/empty", {"", Outcome::empty}},
      {"/blanks", {" \r\n\t", Outcome::empty}},
  };
  LocalHttpServer server([&](const std::string& target) {
    HttpReply r;
    r.body = pages.count(target) ? pages.at(target).first : "<p>first</p>";
    return r;
  });
  wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "view", wxDefaultPosition, wxSize(800, 600));
  auto* view = new CMetgatherView(frame, server.Base().c_str());
  frame->Show();
  ASSERT_EQ(Show(*view, server.Base() + "/first"), Outcome::shown);
  for (const auto& [target, page] : pages) {
    SCOPED_TRACE(target);
    const std::string url = server.Base() + target;
    EXPECT_EQ(Show(*view, url), page.second);
    const char* told = page.second == Outcome::empty ? "このページは空でした（サーバーから何も届きませんでした）。"
                                                     : "このページは大きすぎるか複雑すぎるため表示できません。";
    EXPECT_NE(view->ToText().Find(gui::ToWx(told)), wxNOT_FOUND) << view->ToText();
    EXPECT_NE(view->ToText().Find(wxString::FromUTF8(url)), wxNOT_FOUND);
    EXPECT_EQ(view->ToText().Find("before"), wxNOT_FOUND);
    if (target == "/divs") SaveScreenshot(frame, "page-too-deep.png");
    if (target == "/empty") SaveScreenshot(frame, "page-empty.png");
    // The page under the notice is the one before.
    EXPECT_TRUE(view->GoBack());
    EXPECT_NE(view->ToText().Find("first"), wxNOT_FOUND);
  }
  frame->Destroy();
  Pump();
}

// Pages decoded by their declared or detected charset, only what does not decode replaced: the
// text reaches the window and Copy whole, and references beyond Unicode are U+FFFD, without a
// toolkit check failing.
TEST_F(MainWindow, APageIsShownInItsCharsetAndCopiedWhole) {
  const std::map<std::string, std::pair<std::string, std::string>> pages = {
      {"/stray", {u8"<meta charset=\"utf-8\"><p>東京\x81都の気温</p>", u8"東京\uFFFD都の気温"}},
      {"/utf16", {std::string("\xFF\xFE<\0p\0>\0\x71\x67\xAC\x4E", 12), u8"東京"}},
      {"/nul", {std::string("<p>before\0after</p>", 19), u8"before\uFFFDafter"}},
      {"/references", {"<p>a&#99999999999;b&#x110000;c&#xD800;d</p>", u8"a\uFFFDb\uFFFDc\uFFFDd"}},
  };
  LocalHttpServer server([&](const std::string& target) {
    HttpReply r;
    if (pages.count(target)) r.body = pages.at(target).first;
    else r.status = 404;
    return r;
  });
  wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "view", wxDefaultPosition, wxSize(800, 600));
  auto* view = new CMetgatherView(frame, server.Base().c_str());
  frame->Show();
  for (const auto& [target, page] : pages) {
    SCOPED_TRACE(target);
    ASSERT_EQ(Show(*view, server.Base() + target), CMetgatherView::Outcome::shown);
    EXPECT_NE(view->CopyText().Find(wxString::FromUTF8(page.second)), wxNOT_FOUND) << view->CopyText();
  }
  frame->Destroy();
  Pump();
}

// Every word of a page where the window lays it out.
std::vector<std::pair<wxString, wxPoint>> WordPlaces(wxHtmlWindow& window, const wxString& page) {
  window.SetPage(page);
  std::vector<std::pair<wxString, wxPoint>> places;
  wxHtmlContainerCell* root = window.GetInternalRepresentation();
  for (wxHtmlTerminalCellsInterator it(root->GetFirstTerminal(), root->GetLastTerminal()); it; ++it) {
    const wxString word = (*it)->ConvertToText(nullptr).Strip(wxString::both);
    if (!word.empty()) places.emplace_back(word, (*it)->GetAbsPos());
  }
  return places;
}

// The agency's pages look as they did when the view was given them as sent: every word stands
// where it stood.
TEST_F(MainWindow, TheAgencysPagesLookAsWhenShownAsSent) {
  wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "view", wxDefaultPosition, wxSize(900, 700));
  auto* window = new wxHtmlWindow(frame);
  frame->Show();
  for (const char* name : {"hourly_full.html", "hourly_missing_row.html", "hourly_no_rows.html",
                           "hourly_other_columns.html", "hourly_short.html", "hourly_styled_cells.html"}) {
    SCOPED_TRACE(name);
    std::ifstream in(std::string(METGATHER_TEST_DATA) + "/" + name, std::ios::binary);
    const std::string sent{std::istreambuf_iterator<char>(in), {}};
    const auto before = WordPlaces(*window, wxString::FromUTF8(sent));
    const auto now = WordPlaces(*window, wxString::FromUTF8(metgather::WritePage(sent, "https://h/").html));
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(now.size(), before.size());
    for (std::size_t i = 0; i < std::min(now.size(), before.size()); ++i) {
      if (now[i] == before[i]) continue;
      ADD_FAILURE() << "word " << i << ": " << now[i].first << " at " << now[i].second.x << "," << now[i].second.y
                    << " was " << before[i].first << " at " << before[i].second.x << "," << before[i].second.y;
      break;
    }
  }
  frame->Destroy();
  Pump();
}

// A key pressed while another control of the window has the focus, as GTK delivers it.
void PressKey(wxWindow& focused, int code, int modifiers = wxMOD_NONE) {
  wxKeyEvent key(wxEVT_CHAR_HOOK);
  key.m_keyCode = code;
  key.m_altDown = (modifiers & wxMOD_ALT) != 0;
  key.SetEventObject(&focused);
  focused.GetEventHandler()->ProcessEvent(key);
}

// Escape stops the very first page, before the view was ever clicked; Alt+Left, Backspace and the
// notice's link go back to the page before, as in a browser.
TEST_F(MainWindow, EscapeStopsTheFirstPageAndTheKeysAndTheNoticeGoBack) {
  // The first page comes from a server that never answers; the others from one that does.
  LocalHttpServer silent([](const std::string&) {
    HttpReply r;
    r.stall = true;
    return r;
  }, std::chrono::seconds(40));
  LocalHttpServer server([](const std::string& target) {
    HttpReply r;
    if (target == "/missing") r.status = 404;
    else r.body = "<html><body><p>page " + target + "</p></body></html>";
    return r;
  });
  wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "view", wxDefaultPosition, wxSize(800, 600));
  auto* button = new wxButton(frame, wxID_ANY, "x");
  auto* view = new CMetgatherView(frame, server.Base().c_str());
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(button);
  sizer->Add(view, 1, wxEXPAND);
  frame->SetSizer(sizer);
  frame->Show();
  button->SetFocus();
  Pump();
  view->Navigate((silent.Base() + "/slow").c_str());
  ASSERT_TRUE(view->IsLoading());
  const auto stop = std::chrono::steady_clock::now();
  PressKey(*button, WXK_ESCAPE);
  EXPECT_LT(std::chrono::steady_clock::now() - stop, std::chrono::seconds(1));
  EXPECT_FALSE(view->IsLoading());
  EXPECT_EQ(view->LastOutcome(), CMetgatherView::Outcome::cancelled);
  EXPECT_NE(view->ToText().Find(gui::ToWx("ページの読み込みを中止しました。")), wxNOT_FOUND);

  for (const char* page : {"/one", "/two", "/three"}) ASSERT_EQ(Show(*view, server.Base() + page), CMetgatherView::Outcome::shown);
  PressKey(*button, WXK_LEFT, wxMOD_ALT);
  EXPECT_NE(view->ToText().Find("page /two"), wxNOT_FOUND) << view->ToText();
  EXPECT_EQ(view->CurrentUrl(), CString((server.Base() + "/two").c_str()));
  PressKey(*button, WXK_BACK);
  EXPECT_NE(view->ToText().Find("page /one"), wxNOT_FOUND) << view->ToText();
  PressKey(*button, WXK_BACK);  // nothing before the first page
  EXPECT_NE(view->ToText().Find("page /one"), wxNOT_FOUND) << view->ToText();

  ASSERT_EQ(Show(*view, server.Base() + "/missing"), CMetgatherView::Outcome::notFetched);
  EXPECT_NE(view->ToText().Find(gui::ToWx("前のページに戻る（Alt+←）")), wxNOT_FOUND) << view->ToText();
  SaveScreenshot(frame, "page-notice-back.png");
  Pump();
  const wxPoint link = LinkPosition(*view);
  ASSERT_NE(link, wxDefaultPosition);
  ClickAt(*view, link);
  EXPECT_NE(view->ToText().Find("page /one"), wxNOT_FOUND) << view->ToText();
  EXPECT_EQ(view->CurrentUrl(), CString((server.Base() + "/one").c_str()));
  frame->Destroy();
  Pump();
}

// A page from a server that does not answer: Navigate returns at once, the window goes on
// answering (its timer runs) and shows what it waits for; Escape, and the notice's link, stop
// the wait at once and the page shown before comes back.
TEST_F(MainWindow, ASlowPageLeavesTheWindowAnsweringAndCanBeStopped) {
  LocalHttpServer server([](const std::string& target) {
    HttpReply r;
    if (target == "/first") r.body = "<html><body><p>最初のページ</p></body></html>";
    else r.stall = true;
    return r;
  }, std::chrono::seconds(40));
  wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "view", wxDefaultPosition, wxSize(600, 400));
  auto* view = new CMetgatherView(frame, server.Base().c_str());
  frame->Show();
  ASSERT_EQ(Show(*view, server.Base() + "/first"), CMetgatherView::Outcome::shown);

  for (const char* how : {"escape", "link"}) {
    SCOPED_TRACE(how);
    const std::string slow = server.Base() + "/slow";
    const auto start = std::chrono::steady_clock::now();
    view->Navigate(slow.c_str());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    ASSERT_TRUE(view->IsLoading());
    int ticks = 0;
    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [&ticks](wxTimerEvent&) { ++ticks; });
    timer.Start(20);
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(400);
    while (std::chrono::steady_clock::now() < until) {
      wxYield();
      wxMilliSleep(5);
    }
    timer.Stop();
    EXPECT_GE(ticks, 5);
    EXPECT_TRUE(view->IsLoading());
    EXPECT_NE(view->ToText().Find(gui::ToWx("ページを読み込んでいます…")), wxNOT_FOUND);
    EXPECT_NE(view->ToText().Find(wxString::FromUTF8(slow)), wxNOT_FOUND);
    SaveScreenshot(frame, "page-loading.png");

    const auto stop = std::chrono::steady_clock::now();
    if (std::string(how) == "escape") {
      wxKeyEvent key(wxEVT_CHAR_HOOK);
      key.m_keyCode = WXK_ESCAPE;
      key.SetEventObject(view);
      view->GetEventHandler()->ProcessEvent(key);
    } else {
      const wxPoint link = LinkPosition(*view);
      ASSERT_NE(link, wxDefaultPosition);
      ClickAt(*view, link);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - stop, std::chrono::seconds(1));
    EXPECT_FALSE(view->IsLoading());
    EXPECT_EQ(view->LastOutcome(), CMetgatherView::Outcome::cancelled);
    Pump();
    EXPECT_NE(view->ToText().Find(gui::ToWx("最初のページ")), wxNOT_FOUND);
    EXPECT_EQ(view->CurrentUrl(), CString((server.Base() + "/first").c_str()));
  }
  frame->Destroy();
  Pump();
}

}  // namespace

namespace {

// A damaged docking layout in the settings: the window comes up at once with the default layout.
TEST_F(MainWindow, ADamagedDockLayoutGivesTheDefaultLayout) {
  TempFolder tmp;
  ConfigFolder config(tmp);
  CMetgatherApp app;
  app.WriteProfileString("Settings", "Server", "http://127.0.0.1:9");
  app.m_doc.m_strServer = app.LoadServer();
  wxString saved;
  wxAuiPaneInfo standardPane;
  {
    auto* frame = new CMainFrame(app.m_doc, app);
    saved = frame->Manager().SavePerspective();
    standardPane = frame->Manager().GetPane(CMainFrame::kStandardPane);
    frame->Destroy();
    Pump();
  }
  const wxString standard = "name=" + wxString(CMainFrame::kStandardPane) + ";";
  ASSERT_TRUE(saved.Contains(standard)) << saved;
  ASSERT_TRUE(saved.Contains("|dock_size(")) << saved;
  const wxString dockSize = saved.Mid(saved.find("|dock_size(") + 1).BeforeFirst('=');
  // Changes a field of the standard toolbar's pane, or of the dock it stands in.
  const auto damaged = [&](const wxString& field, const wxString& value) {
    wxString layout = saved;
    const size_t pane = layout.find(standard);
    const size_t at = field.StartsWith("dock_size") ? layout.find(field) : layout.find(";" + field + "=", pane) + 1;
    EXPECT_NE(pane, wxString::npos);
    EXPECT_NE(at, wxString::npos) << field;
    const size_t end = layout.find_first_of(";|", at + field.length() + 1);
    return layout.substr(0, at) + field + "=" + value + layout.substr(end);
  };
  const struct {
    wxString field;
    const char* value;
  } cases[] = {{"row", "5000"},        {"pos", "-7"}, {"bestw", "2147483647"}, {"besth", "x"},
               {"floatx", "99999999"}, {"dir", "9"},  {"prop", "-1"},          {"layer", "-1"},
               {dockSize, "2147483647"}, {"layer", "2147483647"},
               // Within the numbers' ranges, but no state the library defines, or a floating size
               // larger than the screen.
               {"state", "4294967295"}, {"floatw", "32767"}, {"floath", "32767"}};
  for (const auto& c : cases) {
    const wxString layout = damaged(c.field, c.value);
    app.WriteProfileString("Settings", "DockState", gui::FromWx(layout));
    const auto start = std::chrono::steady_clock::now();
    auto* frame = new CMainFrame(app.m_doc, app);
    frame->Show();
    Pump();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10)) << c.field;
    const wxAuiPaneInfo& bar = frame->Manager().GetPane(CMainFrame::kStandardPane);
    EXPECT_TRUE(bar.IsShown()) << c.field;
    EXPECT_EQ(bar.dock_direction, standardPane.dock_direction) << c.field;
    EXPECT_EQ(bar.dock_layer, standardPane.dock_layer) << c.field;
    EXPECT_EQ(bar.dock_row, standardPane.dock_row) << c.field;
    EXPECT_EQ(bar.dock_pos, standardPane.dock_pos) << c.field;
    EXPECT_LT(bar.best_size.x, 32768) << c.field;
    EXPECT_LT(bar.floating_pos.x, 32768) << c.field;
    EXPECT_LT(bar.floating_size.x, 32768) << c.field;
    EXPECT_LE(bar.floating_size.x, wxGetDisplaySize().x) << c.field;
    EXPECT_LE(bar.floating_size.y, wxGetDisplaySize().y) << c.field;
    EXPECT_EQ(bar.state, standardPane.state) << c.field;
    if (c.field == "layer" && wxString(c.value) == "2147483647") SaveScreenshot(frame, "damaged-dock-layout.png");
    if (c.field == "state") SaveScreenshot(frame, "dock-layout-undefined-state.png");
    frame->Destroy();
    Pump();
  }
  // A layout within bounds is taken as it was left.
  app.WriteProfileString("Settings", "DockState", gui::FromWx(damaged("row", "1")));
  auto* frame = new CMainFrame(app.m_doc, app);
  EXPECT_EQ(frame->Manager().GetPane(CMainFrame::kStandardPane).dock_row, 1);
  frame->Destroy();
  Pump();
}

}  // namespace
