#pragma once
// Printing a view the way the user does (the print command, the toolkit's print dialog, its
// "print to file" printer writing a PDF file), reading the printed texts back with pdftotext, and
// the texts the print preview puts on the same page. Only for programs built with windows.
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <gtk/gtkunixprint.h>
#include <unistd.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "DocView.h"
#include "MeasuredTexts.h"
#include "WindowSystem.h"
#include "WxText.h"

namespace printed_pages {

// One word of a printed page, in points from the page's top left corner.
struct PdfWord {
  int page;  // from 1
  std::string text;  // UTF-8
  double xMin, yMin, xMax, yMax;
};

struct PdfPages {
  double width = 0, height = 0;  // of the first page, in points
  std::vector<PdfWord> words;
};

namespace detail {

struct DialogScript {
  std::string uri;
  std::string written;  // the file the printer writes
  bool answered = false;
  bool settingsGiven = false;
  int ticks = 0;
};

// The print dialog on the screen, or null while none is shown.
inline GtkPrintUnixDialog* ShownPrintDialog() {
  GList* windows = gtk_window_list_toplevels();
  GtkPrintUnixDialog* dialog = nullptr;
  for (GList* w = windows; w; w = w->next)
    if (GTK_IS_PRINT_UNIX_DIALOG(w->data) && gtk_widget_get_visible(GTK_WIDGET(w->data)))
      dialog = GTK_PRINT_UNIX_DIALOG(w->data);
  g_list_free(windows);
  return dialog;
}

// Answers the print dialog once the file printer, chosen through the dialog's settings, is the
// selected printer.
inline gboolean AnswerPrintDialog(gpointer data) {
  auto* script = static_cast<DialogScript*>(data);
  if (++script->ticks > 300) return G_SOURCE_REMOVE;  // 30 s: the test fails on the missing file
  GtkPrintUnixDialog* dialog = ShownPrintDialog();
  if (!dialog) return G_SOURCE_CONTINUE;
  const char* fileName = g_dgettext("gtk30", "Print to File");
  GtkPrinter* printer = gtk_print_unix_dialog_get_selected_printer(dialog);
  // The dialog opens with the last print's printer; the file is set every time.
  if (!script->settingsGiven || !printer || std::string(gtk_printer_get_name(printer)) != fileName) {
    if (!script->settingsGiven || script->ticks % 10 == 1) {
      script->settingsGiven = true;
      GtkPrintSettings* settings = gtk_print_unix_dialog_get_settings(dialog);
      gtk_print_settings_set_printer(settings, fileName);
      gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_URI, script->uri.c_str());
      gtk_print_settings_set(settings, GTK_PRINT_SETTINGS_OUTPUT_FILE_FORMAT, "pdf");
      gtk_print_unix_dialog_set_settings(dialog, settings);
      g_object_unref(settings);
    }
    return G_SOURCE_CONTINUE;
  }
  // A printer chosen before keeps the file it had: the print goes there (emptied first, so that
  // no question to replace it comes up) and is moved to its place afterwards.
  GtkPrintSettings* settings = gtk_print_unix_dialog_get_settings(dialog);
  if (const char* uri = gtk_print_settings_get(settings, GTK_PRINT_SETTINGS_OUTPUT_URI)) {
    if (gchar* path = g_filename_from_uri(uri, nullptr, nullptr)) {
      script->written = path;
      g_free(path);
      std::remove(script->written.c_str());
    }
  }
  g_object_unref(settings);
  script->answered = true;
  gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_OK);
  return G_SOURCE_REMOVE;
}

// Picks the printer named name in the print dialog's printer list, as a click on its row does.
inline bool SelectListedPrinter(GtkWidget* widget, const char* name) {
  if (GTK_IS_TREE_VIEW(widget)) {
    GtkTreeModel* model = gtk_tree_view_get_model(GTK_TREE_VIEW(widget));
    GtkTreeIter row;
    for (bool more = model && gtk_tree_model_get_iter_first(model, &row); more; more = gtk_tree_model_iter_next(model, &row))
      for (int column = 0; column < gtk_tree_model_get_n_columns(model); ++column) {
        if (!g_type_is_a(gtk_tree_model_get_column_type(model, column), G_TYPE_OBJECT)) continue;
        GObject* object = nullptr;
        gtk_tree_model_get(model, &row, column, &object, -1);
        const bool wanted = object && GTK_IS_PRINTER(object) && std::string(gtk_printer_get_name(GTK_PRINTER(object))) == name;
        if (object) g_object_unref(object);
        if (!wanted) continue;
        gtk_tree_selection_select_iter(gtk_tree_view_get_selection(GTK_TREE_VIEW(widget)), &row);
        return true;
      }
  }
  bool found = false;
  if (GTK_IS_CONTAINER(widget)) {
    GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
    for (GList* c = children; c && !found; c = c->next) found = SelectListedPrinter(GTK_WIDGET(c->data), name);
    g_list_free(children);
  }
  return found;
}

struct ProposalScript {
  std::string proposed;  // the file the file printer proposes, as a path
  bool answered = false;
  int ticks = 0;
};

// Picks the file printer from the list, notes the file it proposes and prints there, unless a
// file is already there (then the dialog is cancelled: nothing of the user's is replaced).
inline gboolean PrintToProposedFile(gpointer data) {
  auto* script = static_cast<ProposalScript*>(data);
  if (++script->ticks > 300) return G_SOURCE_REMOVE;
  GtkPrintUnixDialog* dialog = ShownPrintDialog();
  if (!dialog) return G_SOURCE_CONTINUE;
  const char* fileName = g_dgettext("gtk30", "Print to File");
  GtkPrinter* printer = gtk_print_unix_dialog_get_selected_printer(dialog);
  if (!printer || std::string(gtk_printer_get_name(printer)) != fileName) {
    if (script->ticks % 10 == 1) SelectListedPrinter(GTK_WIDGET(dialog), fileName);
    return G_SOURCE_CONTINUE;
  }
  GtkPrintSettings* settings = gtk_print_unix_dialog_get_settings(dialog);
  const char* uri = gtk_print_settings_get(settings, GTK_PRINT_SETTINGS_OUTPUT_URI);
  if (gchar* path = uri ? g_filename_from_uri(uri, nullptr, nullptr) : nullptr) {
    script->proposed = path;
    g_free(path);
  }
  g_object_unref(settings);
  script->answered = true;
  const bool free = !script->proposed.empty() && access(script->proposed.c_str(), F_OK) != 0;
  gtk_dialog_response(GTK_DIALOG(dialog), free ? GTK_RESPONSE_OK : GTK_RESPONSE_CANCEL);
  return G_SOURCE_REMOVE;
}

inline bool CompletePdf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  const std::string bytes = s.str();
  return bytes.size() > 5 && bytes.find("%%EOF", bytes.size() > 64 ? bytes.size() - 64 : 0) != std::string::npos;
}

inline std::string Unescape(std::string s) {
  const std::pair<const char*, const char*> entities[] = {{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&amp;", "&"}};
  for (const auto& [from, to] : entities)
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + 1)) s.replace(at, std::strlen(from), to);
  return s;
}

}  // namespace detail

// Runs print (which opens the print dialog), answers the dialog with the file printer writing
// pdfPath, and waits for the complete file. False when no complete file was written.
inline bool PrintThroughDialog(const std::function<void()>& print, const std::string& pdfPath) {
  std::remove(pdfPath.c_str());
  detail::DialogScript script;
  gchar* uri = g_filename_to_uri(pdfPath.c_str(), nullptr, nullptr);
  script.uri = uri;
  g_free(uri);
  const guint source = g_timeout_add(100, detail::AnswerPrintDialog, &script);
  script.written = pdfPath;
  print();
  for (int i = 0; i < 200 && !detail::CompletePdf(script.written); ++i) gui::WaitForWindows(50);
  if (!script.answered) g_source_remove(source);
  if (script.written != pdfPath) std::rename(script.written.c_str(), pdfPath.c_str());
  return script.answered && detail::CompletePdf(pdfPath);
}

// What the print dialog's file printer proposes once the user picks it from the printer list,
// and whether the print with that proposal left a complete PDF file there.
struct ProposedPrint {
  std::string file;  // empty when the dialog never showed the file printer
  bool printed = false;
};

// Runs print (which opens the print dialog), picks the file printer and prints to the file it
// proposes, leaving everything else as the dialog has it.
inline ProposedPrint PrintWithProposedFile(const std::function<void()>& print) {
  detail::ProposalScript script;
  const guint source = g_timeout_add(100, detail::PrintToProposedFile, &script);
  print();
  ProposedPrint result;
  result.file = script.proposed;
  for (int i = 0; i < 200 && !result.file.empty() && !detail::CompletePdf(result.file); ++i) gui::WaitForWindows(50);
  if (!script.answered) g_source_remove(source);
  result.printed = !result.file.empty() && detail::CompletePdf(result.file);
  return result;
}

// The words pdftotext finds on the printed pages with their boxes.
inline PdfPages ReadPdf(const std::string& pdfPath) {
  PdfPages pages;
  const std::string html = pdfPath + ".html";
  const std::string command = "pdftotext -bbox '" + pdfPath + "' '" + html + "'";
  if (std::system(command.c_str()) != 0) return pages;
  std::ifstream in(html);
  const std::regex pageTag(R"re(<page width="([0-9.]+)" height="([0-9.]+)")re");
  const std::regex wordTag(R"re(<word xMin="([0-9.-]+)" yMin="([0-9.-]+)" xMax="([0-9.-]+)" yMax="([0-9.-]+)">(.*)</word>)re");
  std::string line;
  int page = 0;
  std::smatch m;
  while (std::getline(in, line)) {
    if (std::regex_search(line, m, pageTag)) {
      if (++page == 1) pages.width = std::stod(m[1]), pages.height = std::stod(m[2]);
    } else if (std::regex_search(line, m, wordTag)) {
      pages.words.push_back(PdfWord{page, detail::Unescape(m[5]), std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4])});
    }
  }
  return pages;
}

// The number of pages of a PDF file as pdfinfo reads it; -1 when it cannot.
inline int PdfPageCount(const std::string& pdfPath) {
  const std::string command = "pdfinfo '" + pdfPath + "' 2>/dev/null";
  FILE* out = popen(command.c_str(), "r");
  if (!out) return -1;
  char line[512];
  int pages = -1;
  while (std::fgets(line, sizeof line, out))
    if (std::strncmp(line, "Pages:", 6) == 0) pages = std::atoi(line + 6);
  pclose(out);
  return pages;
}

// The texts page (from 1) of the view's printout as the print preview places them, in points
// of a paper of paperPoints, drawn for a printer of ppi dots per inch.
inline std::vector<MeasuredText> PreviewTexts(CView& view, UINT page, CSize paperPoints, int ppi = 600) {
  const CSize size(paperPoints.cx * ppi / 72, paperPoints.cy * ppi / 72);
  wxBitmap bitmap(8, 8, 24);
  wxMemoryDC dc(bitmap);
  MeasuringSurface surface(dc, CSize(ppi, ppi), size);
  CPrintInfo info;
  info.m_bPreview = TRUE;
  CDC cdc(surface);
  view.OnPreparePrinting(&info);
  view.OnBeginPrinting(&cdc, &info);
  info.m_nCurPage = page;
  view.PrintPage(surface, info);
  view.OnEndPrinting(&cdc, &info);
  std::vector<MeasuredText> texts;
  for (MeasuredText t : surface.Texts()) {
    if (t.ink.Width() <= 0) continue;
    auto pt = [&](int v) { return static_cast<int>(v * 72.0 / ppi + 0.5); };
    t.box = CRect(pt(t.box.left), pt(t.box.top), pt(t.box.right), pt(t.box.bottom));
    t.ink = CRect(pt(t.ink.left), pt(t.ink.top), pt(t.ink.right), pt(t.ink.bottom));
    texts.push_back(t);
  }
  return texts;
}

inline std::string Utf8(const CString& text) { return std::string(gui::ToWx(text).utf8_str()); }

// Checks that every word of the printed page stands inside the page's margins: side points
// from its left and right edges, vertical points from its top and bottom.
inline void ExpectInsideMargins(const PdfPages& pdf, int page, double side, double vertical) {
  int words = 0;
  for (const PdfWord& w : pdf.words) {
    if (w.page != page) continue;
    ++words;
    EXPECT_TRUE(w.xMin >= side && w.xMax <= pdf.width - side && w.yMin >= vertical && w.yMax <= pdf.height - vertical)
        << "\"" << w.text << "\" outside the margins at " << w.xMin << "," << w.yMin << " to " << w.xMax << "," << w.yMax
        << " (page " << page << ", " << pdf.width << " x " << pdf.height << ")";
  }
  EXPECT_GT(words, 0) << "page " << page << " printed no text";
}

// The words of the page's lowest line (its footer), left to right, joined by blanks.
inline std::string LowestLine(const PdfPages& pdf, int page) {
  std::vector<const PdfWord*> words;
  double lowest = -1;
  for (const PdfWord& w : pdf.words)
    if (w.page == page) lowest = std::max(lowest, w.yMin);
  for (const PdfWord& w : pdf.words)
    if (w.page == page && w.yMin > lowest - 2.0) words.push_back(&w);
  std::sort(words.begin(), words.end(), [](const PdfWord* a, const PdfWord* b) { return a->xMin < b->xMin; });
  std::string line;
  for (const PdfWord* w : words) line += (line.empty() ? "" : " ") + w->text;
  return line;
}

// Checks the printed page against its preview: every printed word inside the paper, no two
// printed words on top of each other, and every text of the preview printed where the preview
// puts it (the words of a text inside its box, within tolerance points).
inline void ExpectPrintedAsPreviewed(const PdfPages& pdf, int page, const std::vector<MeasuredText>& preview,
                                     double tolerance = 2.5) {
  std::vector<const PdfWord*> words;
  for (const PdfWord& w : pdf.words)
    if (w.page == page) words.push_back(&w);
  ASSERT_FALSE(words.empty()) << "page " << page << " printed no text";
  for (const PdfWord* w : words)
    EXPECT_TRUE(w->xMin >= 0 && w->yMin >= 0 && w->xMax <= pdf.width && w->yMax <= pdf.height)
        << "\"" << w->text << "\" outside the paper at " << w->xMin << "," << w->yMin;
  for (size_t i = 0; i < words.size(); ++i)
    for (size_t j = i + 1; j < words.size(); ++j) {
      const PdfWord& a = *words[i];
      const PdfWord& b = *words[j];
      // A word's box runs from the font's highest ascent to its lowest descent, more than its
      // line takes: lines touch there, so only the middle of the box counts.
      const double insetA = 0.15 * (a.yMax - a.yMin), insetB = 0.15 * (b.yMax - b.yMin);
      const double w = std::min(a.xMax, b.xMax) - std::max(a.xMin, b.xMin);
      const double h = std::min(a.yMax - insetA, b.yMax - insetB) - std::max(a.yMin + insetA, b.yMin + insetB);
      EXPECT_FALSE(w > 1.0 && h > 1.0) << "\"" << a.text << "\" and \"" << b.text << "\" on top of each other at "
                                       << a.xMin << "," << a.yMin;
    }
  int unmatched = 0;
  for (const MeasuredText& t : preview) {
    std::string text = Utf8(t.text);
    text.erase(0, text.find_first_not_of(' '));
    text.erase(text.find_last_not_of(' ') + 1);
    // The first word of the text, as pdftotext splits at blanks.
    const std::string first = text.substr(0, text.find(' '));
    const bool found = std::any_of(words.begin(), words.end(), [&](const PdfWord* w) {
      return text.find(w->text) != std::string::npos && first.find(w->text) == 0 &&
             // Centred and right-aligned texts move by how much their measured widths differ.
             std::abs(w->xMin - t.ink.left) <= tolerance + 0.03 * t.ink.Width() && w->yMin >= t.box.top - tolerance &&
             w->yMax <= t.box.bottom + tolerance;
    });
    if (!found && ++unmatched <= 20)
      ADD_FAILURE() << "\"" << text << "\" not printed at " << t.ink.left << "," << t.box.top << " (page " << page << ")";
  }
  EXPECT_EQ(unmatched, 0) << "texts of the preview not printed where it puts them";
}

}  // namespace printed_pages
