// The largest pages the downloader's page writer can produce, each of one shape pushed to the
// bounds it meets first, written from what a server could send and laid out by an HTML window
// as the page view lays it out: the time of writing and of layout, and what the layout keeps
// (resident memory). Needs a display: xvfb-run -a build/bin/page_bench
#include <benchmark/benchmark.h>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/html/htmlwin.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

#include "PageWriter.h"

namespace {

const metgather::PageBounds kBounds;

std::string Repeat(const std::string& piece, long times) {
  std::string out;
  out.reserve(piece.size() * static_cast<std::size_t>(times));
  for (long i = 0; i < times; ++i) out += piece;
  return out;
}

long long ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  long long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * ::sysconf(_SC_PAGESIZE);
}

long long PeakResidentBytes() {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word)
    if (word == "VmHWM:") {
      long long kib = 0;
      status >> kib;
      return kib * 1024;
    }
  return 0;
}

wxHtmlWindow* Window() {
  static wxHtmlWindow* window = []() -> wxHtmlWindow* {
    static int argc = 1;
    static char name[] = "page_bench";
    static char* argv[] = {name, nullptr};
    if (!wxTheApp) wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) return nullptr;
    auto* frame = new wxFrame(nullptr, wxID_ANY, "page", wxDefaultPosition, wxSize(1024, 768));
    auto* view = new wxHtmlWindow(frame);
    frame->Show();
    return view;
  }();
  return window;
}

// Each page as a server could send it; the written page stands just within the bounds.
std::string Source(int shape) {
  const long lines = kBounds.maxElements - 10;
  switch (shape) {
    case 0:  // lines: a break after each word, up to the elements
      return Repeat("word<br>", lines);
    case 1:  // words: plain text up to the written bytes
      return Repeat("word ", kBounds.maxWords - 10);
    case 2:  // tables: the page's squares in cells of one square each, within the elements
      return Repeat("<table>" + Repeat("<tr>" + Repeat("<td>x", 49) + "</tr>", 78) + "</table>", 2);
    case 3:  // spanned tables: each grid at its bound with few cells
      return Repeat("<table>" + Repeat("<tr>" + Repeat("<td colspan=20 rowspan=20>x", 20) + "</tr>", 1) + "</table>", 1) +
             "<table>" + Repeat("<tr>" + Repeat("<td colspan=20>x", 20) + "</tr>", 19) + "</table>";
    case 4:  // lists three deep, full of items
      return "<ul><li>a<ul><li>b<ul>" + Repeat("<li>x", lines / 2) + "</ul></ul></ul>";
    case 5:  // links: the longest address over as many words as the link budget allows
      return "<a href=\"http://h/" + std::string(kBounds.maxLinkBytes - 9, 'a') + "\">" +
             Repeat("w ", kBounds.maxLinkTextBytes / static_cast<long long>(kBounds.maxLinkBytes) - 1) + "</a>";
    case 6:  // lines with nowhere to break: pieces in bold and not
      return Repeat("<b>x</b>y", std::min(kBounds.maxElements, kBounds.maxWords / 2) - 10);
    case 7:  // long words, each broken at the bound
      return Repeat(std::string(kBounds.maxWordBytes * 3, 'w') + " ", static_cast<long>(kBounds.maxPageBytes / (kBounds.maxWordBytes * 3 + 8)) - 2);
  }
  return {};
}

const char* const kShapes[] = {"lines", "words", "tables", "spanned tables", "lists", "links", "unbroken lines", "long words"};

void BM_LargestWrittenPage(benchmark::State& state) {
  wxHtmlWindow* window = Window();
  if (!window) {
    state.SkipWithError("no display");
    return;
  }
  const int shape = static_cast<int>(state.range(0));
  state.SetLabel(kShapes[shape]);
  const std::string source = Source(shape);
  // The first layout of the page: what resident memory rises to while the view lays it out.
  metgather::WrittenPage page = metgather::WritePage(source, "http://h/page");
  if (page.excess != metgather::PageExcess::none) {
    state.SkipWithError("the page went over a bound");
    return;
  }
  window->SetPage("<html><body></body></html>");
  const long long before = ResidentBytes();
  std::ofstream("/proc/self/clear_refs") << "5";
  window->SetPage(wxString::FromUTF8(page.html));
  window->Update();
  state.counters["layout_peak_MiB"] = static_cast<double>(PeakResidentBytes() - before) / (1024.0 * 1024.0);
  state.counters["empty_MiB"] = static_cast<double>(before) / (1024.0 * 1024.0);
  for (auto _ : state) {
    page = metgather::WritePage(source, "http://h/page");
    if (page.excess != metgather::PageExcess::none) {
      state.SkipWithError("the page went over a bound");
      return;
    }
    window->SetPage(wxString::FromUTF8(page.html));
    window->Update();
  }
  state.counters["page_KiB"] = static_cast<double>(page.html.size()) / 1024.0;
  state.counters["resident_MiB"] = static_cast<double>(ResidentBytes()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_LargestWrittenPage)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

// Writing alone, from the largest page the writer reads.
void BM_WriteLargestSource(benchmark::State& state) {
  const std::string source = Repeat("<p>word <b>bold</b> <a href=\"x.php\">link</a></p>", static_cast<long>(kBounds.maxSourceBytes / 60));
  for (auto _ : state) benchmark::DoNotOptimize(metgather::WritePage(source, "http://h/page"));
}
BENCHMARK(BM_WriteLargestSource)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
