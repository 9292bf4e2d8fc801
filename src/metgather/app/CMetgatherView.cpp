#include "CMetgatherView.h"

#include <wx/clipbrd.h>
#include <wx/combobox.h>
#include <wx/menu.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include "ControlIds.h"
#include "ObservationQuery.h"
#include "WxText.h"

namespace {

const char kTooLarge[] = "このページは大きすぎるか複雑すぎるため表示できません。";
const char kEmpty[] = "このページは空でした（サーバーから何も届きませんでした）。";
const char kStopped[] = "ページの読み込みを中止しました。";
const char kLoading[] = "ページを読み込んでいます…";
const char kCancel[] = "中止（Esc）";
const char kBack[] = "前のページに戻る（Alt+←）";

// Pages kept for going back.
constexpr std::size_t kHistoryPages = 20;

}  // namespace

const char CMetgatherView::kCancelLink[] = "metgather:cancel";
const char CMetgatherView::kBackLink[] = "metgather:back";

// One fetch on its own thread. The thread only fills the fields and posts the end; the window's
// thread reads them after joining it.
struct CMetgatherView::Fetch {
  CString url;
  std::atomic<bool> stop{false};
  metgather::DownloadStatus status = metgather::DownloadStatus::notConnected;
  metgather::PageAnswer answer;
  metgather::WrittenPage written;  // the page as the view is given it
  bool emptyPage = false;          // the server sent nothing but blanks
  std::thread thread;
};

const metgather::PageBounds& CMetgatherView::Bounds() {
  static const metgather::PageBounds bounds;
  return bounds;
}

CMetgatherView::CMetgatherView(wxWindow* parent, const CString& server)
    : wxHtmlWindow(parent, wxID_ANY), m_server(server) {
  Bind(wxEVT_THREAD, &CMetgatherView::OnFetched, this);
  // Keys pressed anywhere in the window reach the view, also before it was ever clicked.
  m_keys = wxGetTopLevelParent(this);
  if (!m_keys) m_keys = this;
  m_keys->Bind(wxEVT_CHAR_HOOK, &CMetgatherView::OnKey, this);
  Bind(wxEVT_CONTEXT_MENU, &CMetgatherView::OnContextMenu, this);
  Bind(wxEVT_MENU, &CMetgatherView::OnCopy, this, gui::ToWxId(ID_EDIT_COPY));
  Bind(wxEVT_UPDATE_UI, &CMetgatherView::OnUpdateCut, this, gui::ToWxId(ID_EDIT_CUT));
  Bind(wxEVT_UPDATE_UI, &CMetgatherView::OnUpdateCut, this, gui::ToWxId(ID_EDIT_PASTE));
}

// The thread is joined before the window goes, so its end is never posted to a window that is gone.
CMetgatherView::~CMetgatherView() {
  m_keys->Unbind(wxEVT_CHAR_HOOK, &CMetgatherView::OnKey, this);
  StopFetch();
}

void CMetgatherView::OnInitialUpdate() { Navigate(metgather::IndexPageUrl(m_server)); }

void CMetgatherView::Navigate(const CString& url) {
  StopFetch();
  auto fetch = std::make_unique<Fetch>();
  fetch->url = url;
  const int generation = ++m_generation;
  Fetch* f = fetch.get();
  f->thread = std::thread([this, f, generation] {
    metgather::DownloadControl control;
    control.keepGoing = [f] { return !f->stop.load(); };
    std::string page;
    f->status = metgather::DownloadToMemory(f->url, page, control, &f->answer);
    f->emptyPage = f->status == metgather::DownloadStatus::ok && metgather::IsEmptyPage(page);
    if (f->status == metgather::DownloadStatus::ok && !f->emptyPage)
      f->written = metgather::WritePage(page, f->url.str(), f->answer.contentType, Bounds());
    auto* done = new wxThreadEvent(wxEVT_THREAD);
    done->SetInt(generation);
    wxQueueEvent(this, done);
  });
  m_fetch = std::move(fetch);
  ShowNotice(gui::ToWx(kLoading), url, true);
}

void CMetgatherView::StopFetch() {
  if (!m_fetch) return;
  m_fetch->stop = true;
  if (m_fetch->thread.joinable()) m_fetch->thread.join();
  m_fetch.reset();
  ++m_generation;  // the end it may have posted is stale now
}

void CMetgatherView::CancelLoading() {
  if (!m_fetch) return;
  const CString url = m_fetch->url;
  StopFetch();
  m_outcome = Outcome::cancelled;
  if (m_history.empty()) ShowNotice(gui::ToWx(kStopped), url);
  else ShowCurrent();
}

bool CMetgatherView::GoBack() {
  if (IsLoading()) {
    CancelLoading();
    return true;
  }
  if (!m_onNotice) {
    if (m_history.size() < 2) return false;
    m_history.pop_back();
  }
  if (m_history.empty()) return false;
  ShowCurrent();
  return true;
}

void CMetgatherView::OnFetched(wxThreadEvent& event) {
  if (!m_fetch || event.GetInt() != m_generation) return;
  m_fetch->thread.join();
  std::unique_ptr<Fetch> fetch = std::move(m_fetch);
  ShowFetched(*fetch);
}

// What the server answered is said as it was: no connection, its error status, a page too big,
// too many redirects, no answer in time, no web server's answer.
void CMetgatherView::ShowFetched(Fetch& fetch) {
  if (fetch.status != metgather::DownloadStatus::ok) {
    m_outcome = fetch.status == metgather::DownloadStatus::tooLarge ? Outcome::tooLarge : Outcome::notFetched;
    ShowNotice(gui::ToWx(metgather::DownloadFailureText(fetch.status, fetch.answer, metgather::kPageTimeLimitSeconds)),
               fetch.url);
  } else if (fetch.emptyPage) {
    m_outcome = Outcome::empty;
    ShowNotice(gui::ToWx(kEmpty), fetch.url);
  } else if (fetch.written.excess != metgather::PageExcess::none) {
    m_outcome = Outcome::tooLarge;
    ShowNotice(gui::ToWx(kTooLarge), fetch.url);
  } else {
    m_outcome = Outcome::shown;
    ShowPage(fetch.url, std::move(fetch.written.html));
  }
}

void CMetgatherView::ShowPage(const CString& url, std::string html) {
  m_history.push_back({url, std::move(html)});
  if (m_history.size() > kHistoryPages) m_history.erase(m_history.begin());
  ShowCurrent();
}

void CMetgatherView::ShowCurrent() {
  const Shown& shown = m_history.back();
  m_url = shown.url;
  m_onNotice = false;
  SetPage(wxString::FromUTF8(shown.html));
}

// The address goes into the notice as text, never as markup.
void CMetgatherView::ShowNotice(const wxString& text, const CString& url, bool cancelLink) {
  const wxString address = wxString::FromUTF8(metgather::EscapeHtml(url.GetString()));
  wxString html = "<html><body><p>" + text + "</p><p>" + address + "</p>";
  if (cancelLink) html += wxString::Format("<p><a href=\"%s\">%s</a></p>", kCancelLink, gui::ToWx(kCancel));
  else if (!m_history.empty()) html += wxString::Format("<p><a href=\"%s\">%s</a></p>", kBackLink, gui::ToWx(kBack));
  m_onNotice = true;
  SetPage(html + "</body></html>");
}

void CMetgatherView::OnKey(wxKeyEvent& event) {
  const int key = event.GetKeyCode();
  if (key == WXK_ESCAPE && IsLoading()) {
    CancelLoading();
    return;
  }
  wxWindow* focus = wxWindow::FindFocus();
  const bool typing = dynamic_cast<wxTextCtrl*>(focus) || dynamic_cast<wxComboBox*>(focus);
  const bool back = (key == WXK_LEFT && event.GetModifiers() == wxMOD_ALT) ||
                    (key == WXK_BACK && event.GetModifiers() == wxMOD_NONE && !typing);
  if (back && GoBack()) return;
  event.Skip();
}

wxHtmlOpeningStatus CMetgatherView::OnOpeningURL(wxHtmlURLType, const wxString&, wxString*) const {
  return wxHTML_BLOCK;
}

void CMetgatherView::OnLinkClicked(const wxHtmlLinkInfo& link) {
  if (link.GetHref() == kCancelLink) {
    CancelLoading();
    return;
  }
  if (link.GetHref() == kBackLink) {
    GoBack();
    return;
  }
  const CString target = metgather::ResolveLink(m_url, CString(link.GetHref().utf8_string()));
  if (!target.IsEmpty()) Navigate(target);
}

wxString CMetgatherView::CopyText() {
  const wxString selected = SelectionToText();
  return selected.empty() ? ToText() : selected;
}

void CMetgatherView::OnContextMenu(wxContextMenuEvent& event) {
  wxMenu menu;
  menu.Append(gui::ToWxId(ID_EDIT_CUT), gui::ToWx("切り取り(&T)\tCtrl+X"));
  menu.Append(gui::ToWxId(ID_EDIT_COPY), gui::ToWx("コピー(&C)\tCtrl+C"));
  menu.Append(gui::ToWxId(ID_EDIT_PASTE), gui::ToWx("貼り付け(&P)\tCtrl+V"));
  wxPoint at = event.GetPosition();
  at = at == wxDefaultPosition ? wxPoint(0, 0) : ScreenToClient(at);
  PopupMenu(&menu, at);
}

void CMetgatherView::OnCopy(wxCommandEvent&) {
  if (wxTheClipboard->Open()) {
    wxTheClipboard->SetData(new wxTextDataObject(CopyText()));
    wxTheClipboard->Close();
  }
}

// A shown page cannot be changed: cut and paste stay disabled.
void CMetgatherView::OnUpdateCut(wxUpdateUIEvent& event) { event.Enable(false); }
