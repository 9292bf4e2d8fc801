// libFuzzer harness of the page check and the page view together: the check builds the same tree
// of tags as the view's parser does, and a page the check lets through is laid out by the view's
// bounded parser in time, without a crash or a failed wxWidgets check. The layout needs a display;
// without one only the trees are compared.
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/html/htmlpars.h>
#include <wx/html/htmlwin.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "BoundedHtmlParser.h"
#include "FuzzScratch.h"
#include "PageBounds.h"
#include "WxChecks.h"

namespace {

// The view's parser up to its tree of tags, which it builds before laying anything out.
class TreeProbe : public wxHtmlParser {
public:
  metgather::PageTree Read(const wxString& text) {
    InitParser(text);
    metgather::PageTree tree;
    struct At { wxHtmlTag* tag; int depth; };
    std::vector<At> pending;
    for (wxHtmlTag* t = m_Tags; t; t = t->GetNextSibling()) pending.push_back({t, 1});
    while (!pending.empty()) {
      const At at = pending.back();
      pending.pop_back();
      ++tree.tags;
      tree.depth = std::max(tree.depth, at.depth);
      for (wxHtmlTag* c = at.tag->GetChildren(); c; c = c->GetNextSibling()) pending.push_back({c, at.depth + 1});
    }
    DoneParser();
    return tree;
  }
  wxObject* GetProduct() override { return nullptr; }

protected:
  void AddText(const wxString&) override {}
};

class BoundedWindow : public wxHtmlWindow {
public:
  explicit BoundedWindow(wxWindow* parent) : wxHtmlWindow(parent) {
    auto* parser = new BoundedHtmlParser(this, Bounds());
    parser->SetFS(m_Parser->GetFS());
    delete m_Parser;
    m_Parser = parser;
  }
  static const metgather::PageBounds& Bounds() {
    static const metgather::PageBounds bounds;
    return bounds;
  }
};

BoundedWindow* Window() {
  static BoundedWindow* window = []() -> BoundedWindow* {
    if (!std::getenv("DISPLAY")) return nullptr;
    static int argc = 1;
    static char name[] = "PageView_fuzzer";
    static char* argv[] = {name, nullptr};
    if (!wxTheApp) wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) return nullptr;
    auto* frame = new wxFrame(nullptr, wxID_ANY, "page", wxDefaultPosition, wxSize(800, 600));
    auto* view = new BoundedWindow(frame);
    frame->Show();
    return view;
  }();
  return window;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::BreakOnWxChecks(false);
  static BoundedWindow* window = Window();
  const char* bytes = reinterpret_cast<const char*>(data);
  wxString text = wxString::FromUTF8(bytes, size);
  if (text.empty() && size > 0) text = wxString(bytes, wxConvISO8859_1, size);
  std::u32string characters;
  for (const wxUniChar c : text) characters += static_cast<char32_t>(c.GetValue());
  if (metgather::CheckPage(characters) != metgather::PageExcess::none) return 0;
  TreeProbe probe;
  const metgather::PageTree view = probe.Read(text);
  const metgather::PageTree check = metgather::ReadPageTree(characters);
  fuzz::Require(view.tags == check.tags, "the check counts other tags than the view builds");
  fuzz::Require(view.depth == check.depth, "the check nests tags otherwise than the view");
  if (!window) return 0;
  // Well within a second in a plain build; sanitizers slow the layout several times.
  const auto start = std::chrono::steady_clock::now();
  window->SetPage(text);
  fuzz::Require(std::chrono::steady_clock::now() - start < std::chrono::seconds(4), "a page laid out for seconds");
  return 0;
}
