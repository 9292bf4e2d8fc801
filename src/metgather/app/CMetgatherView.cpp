#include "CMetgatherView.h"

#include <wx/clipbrd.h>
#include <wx/menu.h>
#include <wx/utils.h>

#include "BoundedHtmlParser.h"
#include "ControlIds.h"
#include "Cp932.h"
#include "ObservationQuery.h"
#include "WxText.h"

namespace {

const char kNotConnected[] = "接続できませんでした";
const char kTooLarge[] = "このページは大きすぎるか複雑すぎるため表示できません。";
const char kLoading[] = "ページを読み込んでいます…";
const char kCancel[] = "中止（Esc）";

}  // namespace

const char CMetgatherView::kCancelLink[] = "metgather:cancel";

wxString PageText(const std::string& bytes) {
  wxString utf8 = wxString::FromUTF8(bytes.data(), bytes.size());
  if (!utf8.empty() || bytes.empty()) return utf8;
  return wxString::FromUTF8(cp932::ToUtf8(bytes));
}

// One fetch on its own thread. The thread only fills the fields and posts the end; the window's
// thread reads them after joining it.
struct CMetgatherView::Fetch {
  CString url;
  std::atomic<bool> stop{false};
  std::string page;
  wxString text;  // the page as the view is given it
  metgather::DownloadStatus status = metgather::DownloadStatus::notConnected;
  metgather::PageExcess excess = metgather::PageExcess::none;
  std::thread thread;
};

const metgather::PageBounds& CMetgatherView::Bounds() {
  static const metgather::PageBounds bounds;
  return bounds;
}

CMetgatherView::CMetgatherView(wxWindow* parent, const CString& server)
    : wxHtmlWindow(parent, wxID_ANY), m_server(server) {
  // The window's own parser gives way to one that keeps each page within the bounds.
  auto* parser = new BoundedHtmlParser(this, Bounds());
  parser->SetFS(m_Parser->GetFS());
  delete m_Parser;
  m_Parser = parser;
  Bind(wxEVT_THREAD, &CMetgatherView::OnFetched, this);
  Bind(wxEVT_CHAR_HOOK, &CMetgatherView::OnKey, this);
  Bind(wxEVT_CONTEXT_MENU, &CMetgatherView::OnContextMenu, this);
  Bind(wxEVT_MENU, &CMetgatherView::OnCopy, this, gui::ToWxId(ID_EDIT_COPY));
  Bind(wxEVT_UPDATE_UI, &CMetgatherView::OnUpdateCut, this, gui::ToWxId(ID_EDIT_CUT));
  Bind(wxEVT_UPDATE_UI, &CMetgatherView::OnUpdateCut, this, gui::ToWxId(ID_EDIT_PASTE));
}

// The thread is joined before the window goes, so its end is never posted to a window that is gone.
CMetgatherView::~CMetgatherView() { StopFetch(); }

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
    f->status = metgather::DownloadToMemory(f->url, f->page, control);
    if (f->status == metgather::DownloadStatus::ok) f->excess = CheckText(f->page, f->text);
    auto* done = new wxThreadEvent(wxEVT_THREAD);
    done->SetInt(generation);
    wxQueueEvent(this, done);
  });
  m_fetch = std::move(fetch);
  ShowNotice(kLoading, url, true);
}

// The check reads the very text the view will be given.
metgather::PageExcess CMetgatherView::CheckText(std::string& page, wxString& text) {
  if (page.size() > Bounds().maxBytes) return metgather::PageExcess::bytes;
  text = PageText(page);
  page.clear();
  std::u32string characters;
  characters.reserve(text.length());
  for (const wxUniChar c : text) characters += static_cast<char32_t>(c.GetValue());
  return metgather::CheckPage(characters, Bounds());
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
  StopFetch();
  m_outcome = Outcome::cancelled;
  SetPage(m_shown);
}

void CMetgatherView::OnFetched(wxThreadEvent& event) {
  if (!m_fetch || event.GetInt() != m_generation) return;
  m_fetch->thread.join();
  std::unique_ptr<Fetch> fetch = std::move(m_fetch);
  if (fetch->status != metgather::DownloadStatus::ok) {
    m_outcome = Outcome::notFetched;
    ShowNotice(kNotConnected, fetch->url);
  } else if (fetch->excess != metgather::PageExcess::none) {
    m_outcome = Outcome::tooLarge;
    ShowNotice(kTooLarge, fetch->url);
  } else {
    m_outcome = LayOut(fetch->text);
    if (m_outcome == Outcome::cancelled) {
      SetPage(m_shown);
    } else if (m_outcome == Outcome::tooLarge) {
      ShowNotice(kTooLarge, fetch->url);
    } else {
      m_url = fetch->url;
      m_shown = std::move(fetch->text);
    }
  }
}

// A page stopped by a bound or by Escape is not shown: what the parser laid out is not the page.
// Escape is the key held down: its press waits in the queue until the layout is over.
CMetgatherView::Outcome CMetgatherView::LayOut(const wxString& text) {
  auto* parser = static_cast<BoundedHtmlParser*>(m_Parser);
  parser->SetStopAsked([] { return wxGetKeyState(WXK_ESCAPE); });
  SetPage(text);
  parser->SetStopAsked(nullptr);
  if (parser->Cancelled()) return Outcome::cancelled;
  return parser->Excess() == metgather::PageExcess::none ? Outcome::shown : Outcome::tooLarge;
}

// The address goes into the notice as text, never as markup.
void CMetgatherView::ShowNotice(const char* text, const CString& url, bool cancelLink) {
  const wxString address = wxString::FromUTF8(metgather::EscapeHtml(url.GetString()));
  wxString html = wxString::Format("<html><body><p>%s</p><p>%s</p>", gui::ToWx(text), address);
  if (cancelLink) html += wxString::Format("<p><a href=\"%s\">%s</a></p>", kCancelLink, gui::ToWx(kCancel));
  SetPage(html + "</body></html>");
}

void CMetgatherView::OnKey(wxKeyEvent& event) {
  if (event.GetKeyCode() == WXK_ESCAPE && IsLoading()) {
    CancelLoading();
    return;
  }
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
