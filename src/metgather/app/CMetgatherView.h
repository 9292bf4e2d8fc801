#pragma once
// The program's window content: the agency's statistics index page, where the user can browse
// the agency's pages. An HTML window stands in for a web browser: it shows each page that a
// followed link leads to, fetched by the program itself, as text and links without images.
// The program reads nothing from it.
//
// A page is fetched on a thread of its own: the window keeps painting and answering, shows what
// it is waiting for, and Escape or the notice's link stops the wait. The view is never given
// what the server sent: it shows the page the program writes from it (PageWriter.h), whose
// bounds keep its layout short; a page beyond them, or one that could not be fetched, is a short
// notice naming its address, with a link back. Alt+Left and Backspace go back, as in a browser.
#include <wx/html/htmlwin.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "CString.h"
#include "PageDownload.h"
#include "PageWriter.h"

class CMetgatherView : public wxHtmlWindow {
public:
  enum { IDR_POPUP_EDIT = 119, ID_EDIT_CUT = 57635, ID_EDIT_COPY = 57634, ID_EDIT_PASTE = 57637 };

  // What the last fetch that ended came to.
  enum class Outcome { none, shown, notFetched, tooLarge, cancelled, empty };

  CMetgatherView(wxWindow* parent, const CString& server);
  ~CMetgatherView() override;

  // Shows the index page of the server (the first update of the view).
  void OnInitialUpdate();
  // Starts fetching url and returns at once; a fetch still running is stopped first. While it
  // runs the view shows a notice with the address; when it ends the view shows the page, or a
  // notice when it could not be fetched or is beyond the view's bounds.
  void Navigate(const CString& url);
  bool IsLoading() const { return m_fetch != nullptr; }
  // Stops the running fetch; the view shows again the page it showed before.
  void CancelLoading();
  // Shows the page before the one shown (from a notice: the page under it); false when there is none.
  bool GoBack();
  Outcome LastOutcome() const { return m_outcome; }
  // The address of the page shown (not of a notice).
  const CString& CurrentUrl() const { return m_url; }
  // The page text as shown (for the edit menu's copy).
  wxString CopyText();

  // A page opens nothing it names (images, backgrounds, local files): only the link the user
  // clicks leads anywhere, through Navigate.
  wxHtmlOpeningStatus OnOpeningURL(wxHtmlURLType type, const wxString& url, wxString* redirect) const override;

  // The bounds every shown page keeps to.
  static const metgather::PageBounds& Bounds();
  // The hrefs of the links that stop the running fetch and that go back.
  static const char kCancelLink[];
  static const char kBackLink[];

protected:
  void OnLinkClicked(const wxHtmlLinkInfo& link) override;

private:
  struct Fetch;
  struct Shown {
    CString url;
    std::string html;  // as written, UTF-8
  };
  void OnFetched(wxThreadEvent& event);
  void StopFetch();
  void ShowFetched(Fetch& fetch);
  void ShowPage(const CString& url, std::string html);
  void ShowCurrent();
  void ShowNotice(const wxString& text, const CString& url, bool cancelLink = false);
  void OnKey(wxKeyEvent& event);
  void OnContextMenu(wxContextMenuEvent& event);
  void OnCopy(wxCommandEvent& event);
  void OnUpdateCut(wxUpdateUIEvent& event);

  CString m_server;
  CString m_url;
  std::vector<Shown> m_history;  // the pages shown, the current one last
  bool m_onNotice = false;       // a notice stands over the current page
  std::unique_ptr<Fetch> m_fetch;
  int m_generation = 0;
  Outcome m_outcome = Outcome::none;
  wxWindow* m_keys = nullptr;    // the top window, whose keys the view answers wherever the focus is
};
