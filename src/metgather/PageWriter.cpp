#include "PageWriter.h"

#include <libxml/HTMLparser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "ObservationQuery.h"
#include "PageText.h"
#include "TableGrid.h"

namespace metgather {

namespace {

// The elements the writer writes.
enum class Tag : unsigned char { none, a, b, br, h1, h2, h3, h4, h5, h6, p, table, tr, td, th, ul, ol, li };
const char* const kTagNames[] = {"", "a", "b", "br", "h1", "h2", "h3", "h4", "h5", "h6", "p", "table", "tr", "td",
                                 "th", "ul", "ol", "li"};

// What the writer makes of an element of the page: the tag it may be written as, whether it
// stands on lines of its own (written or not), whether its inside is never shown (scripts,
// styles, the head, forms' controls, embedded things) and whether its text keeps its lines.
struct Role {
  Tag tag = Tag::none;
  bool block = false;
  bool skipped = false;
  bool pre = false;
};

const Role& RoleOf(const char* name) {
  static const std::unordered_map<std::string, Role> kRoles = [] {
    std::unordered_map<std::string, Role> roles;
    for (const char* n : {"head", "script", "style", "title", "template", "iframe", "object", "embed", "applet",
                          "select", "option", "textarea", "button", "svg", "math", "map", "frameset", "frame",
                          "input", "img", "canvas", "audio", "video", "colgroup", "col", "meta", "link", "base"})
      roles[n].skipped = true;
    for (const char* n : {"div", "center", "blockquote", "dl", "dt", "dd", "form", "fieldset", "section", "article",
                          "header", "footer", "nav", "main", "aside", "address", "hr", "figure", "figcaption",
                          "caption", "legend", "details", "summary", "noscript", "menu", "dir"})
      roles[n].block = true;
    for (const char* n : {"pre", "listing", "xmp", "plaintext"}) roles[n] = {Tag::none, true, false, true};
    for (int t = static_cast<int>(Tag::h1); t <= static_cast<int>(Tag::li); ++t)
      roles[kTagNames[t]] = {static_cast<Tag>(t), true, false, false};
    roles["a"].tag = Tag::a;
    roles["b"].tag = Tag::b;
    roles["strong"].tag = Tag::b;
    roles["br"].tag = Tag::br;
    return roles;
  }();
  static const Role kInline;
  const auto found = kRoles.find(name);
  return found == kRoles.end() ? kInline : found->second;
}

bool IsHeading(Tag t) { return t >= Tag::h1 && t <= Tag::p; }
bool IsCell(Tag t) { return t == Tag::td || t == Tag::th; }
bool IsList(Tag t) { return t == Tag::ul || t == Tag::ol; }

std::string Attribute(xmlNode* node, const char* name) {
  xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
  if (!value) return {};
  std::string text(reinterpret_cast<const char*>(value));
  xmlFree(value);
  return text;
}

std::string LowerTrimmed(std::string s) {
  s.erase(0, s.find_first_not_of(" \t\r\n"));
  s.erase(s.find_last_not_of(" \t\r\n") + 1);
  for (char& c : s) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
  return s;
}

// A span as written: its leading decimal digits, within 1 and the cap.
int Span(const std::string& value, int cap) {
  const std::string v = LowerTrimmed(value);
  long n = 0;
  for (std::size_t i = 0; i < v.size() && v[i] >= '0' && v[i] <= '9' && n <= cap; ++i) n = n * 10 + (v[i] - '0');
  return static_cast<int>(std::clamp<long>(n, 1, cap));
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The alignment a style gives ("text-align: right;"), which the view honours as the agency's
// pages use it: rows of numbers to the right, the wind's direction centred.
std::string TextAlign(const std::string& style) {
  const std::string s = LowerTrimmed(style);
  const std::size_t at = s.find("text-align");
  if (at == std::string::npos) return {};
  std::size_t i = s.find_first_not_of(" \t", at + 10);
  if (i == std::string::npos || s[i] != ':') return {};
  i = s.find_first_not_of(" \t", i + 1);
  if (i == std::string::npos) return {};
  std::size_t end = i;
  while (end < s.size() && s[end] >= 'a' && s[end] <= 'z') ++end;
  return s.substr(i, end - i);
}

// Where a piece of at most n bytes of text ends without cutting a UTF-8 character.
std::size_t PieceEnd(const std::string& text, std::size_t from, std::size_t to, std::size_t n) {
  if (to - from <= n) return to;
  std::size_t end = from + n;
  while (end > from + 1 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return end;
}

class Writer {
public:
  Writer(const PageBounds& bounds, const std::string& url) : m_bounds(bounds), m_url(url) {}

  WrittenPage Write(xmlNode* first) {
    m_out.reserve(m_bounds.maxPageBytes / 4);
    m_out = "<html><body>";
    for (xmlNode* node = first; node && m_excess == PageExcess::none;) {
      if (Enter(node) && node->children) {
        node = node->children;
        continue;
      }
      if (node->type == XML_ELEMENT_NODE) Leave();
      while (node && !node->next) {
        node = node->parent;
        if (!node || node->type != XML_ELEMENT_NODE) return Finish();
        Leave();
      }
      if (node) node = node->next;
    }
    return Finish();
  }

private:
  enum class Kind { skipped, transparent, block, written };
  struct Frame {
    Kind kind = Kind::transparent;
    Tag tag = Tag::none;  // the tag written for it
    bool pre = false;
  };

  WrittenPage Finish() {
    if (m_excess != PageExcess::none) return {{}, m_excess};
    m_out += "</body></html>";
    return {std::move(m_out), PageExcess::none};
  }

  Tag Parent() const { return m_open.empty() ? Tag::none : m_open.back(); }
  // Text and inline elements have no place directly in a table or a row.
  bool InTableFrame() const { return Parent() == Tag::table || Parent() == Tag::tr; }

  // Returns whether the node's inside is walked.
  bool Enter(xmlNode* node) {
    if (node->type == XML_TEXT_NODE || node->type == XML_CDATA_SECTION_NODE) {
      if (node->content) Text(reinterpret_cast<const char*>(node->content));
      return false;
    }
    if (node->type != XML_ELEMENT_NODE || !node->name) return false;
    const Role& role = RoleOf(reinterpret_cast<const char*>(node->name));
    Frame frame;
    frame.kind = Classify(node, role, frame);
    frame.pre = role.pre;
    m_pre += frame.pre ? 1 : 0;
    if (frame.kind == Kind::block) EndLine();
    if (frame.kind == Kind::written) WriteStart(node, frame);
    m_frames.push_back(frame);
    return frame.kind != Kind::skipped;
  }

  void Leave() {
    const Frame frame = m_frames.back();
    m_frames.pop_back();
    m_pre -= frame.pre ? 1 : 0;
    if (m_excess != PageExcess::none) return;
    if (frame.kind == Kind::block) EndLine();
    if (frame.kind != Kind::written || frame.tag == Tag::br) return;
    if (frame.tag == Tag::a) m_inLink = false;
    m_out += "</";
    m_out += kTagNames[static_cast<int>(frame.tag)];
    m_out += '>';
    m_word = 0;
    m_open.pop_back();
    if (frame.tag == Tag::b) m_bold = false;
    if (IsList(frame.tag)) --m_lists;
    if (frame.tag == Tag::table) {
      --m_tables;
      m_grids.pop_back();
    }
    if (frame.tag != Tag::b && frame.tag != Tag::a) NewLine();
  }

  Kind Classify(xmlNode* node, const Role& role, Frame& frame) {
    if (role.skipped) return Kind::skipped;
    const Kind fallback = role.block ? Kind::block : Kind::transparent;
    if (role.tag == Tag::none || static_cast<int>(m_open.size()) >= m_bounds.maxDepth) return fallback;
    const Tag t = role.tag;
    bool fits = !InTableFrame();
    if (IsCell(t)) fits = InTableFrame();
    else if (t == Tag::tr) fits = Parent() == Tag::table;
    else if (t == Tag::li) fits = IsList(Parent());
    else if (IsList(t)) fits = fits && m_lists < m_bounds.maxListNesting;
    else if (t == Tag::table) fits = fits && m_tables < m_bounds.maxTableNesting;
    else if (IsHeading(t)) fits = fits && std::none_of(m_open.begin(), m_open.end(), IsHeading);
    else if (t == Tag::b) fits = fits && !m_bold;
    else if (t == Tag::a) fits = fits && !m_inLink && !(m_href = LinkTarget(node)).empty();
    if (!fits) return fallback;
    frame.tag = t;
    return Kind::written;
  }

  // The address a link leads to, when the view may follow it.
  std::string LinkTarget(xmlNode* node) {
    const std::string href = Attribute(node, "href");
    if (href.empty() || href.size() > m_bounds.maxLinkBytes) return {};
    const std::string target = ResolveLink(CString(m_url), CString(href)).str();
    if (target.size() > m_bounds.maxLinkBytes) return {};
    if (std::any_of(target.begin(), target.end(), [](char c) { return static_cast<unsigned char>(c) <= ' '; })) return {};
    return target;
  }

  void WriteStart(xmlNode* node, const Frame& frame) {
    const Tag t = frame.tag;
    if (t == Tag::br) return Break();
    if (++m_elements > m_bounds.maxElements) return Over(PageExcess::elements);
    if (t == Tag::a) {
      m_inLink = true;
      m_out += "<a href=\"" + EscapeHtml(m_href) + "\">";
      m_word = 0;
      m_open.push_back(t);
      return;
    }
    if (IsCell(t) && Parent() == Tag::table) {
      m_out += "<tr>";  // a cell straight in a table stands in a row of its own
      NextRow();
    }
    if (t != Tag::b) NewLine();
    m_out += '<';
    m_out += kTagNames[static_cast<int>(t)];
    if (t == Tag::tr || IsCell(t)) WriteCellAttributes(node, t);
    m_out += '>';
    m_word = 0;
    m_open.push_back(t);
    if (t == Tag::b) m_bold = true;
    if (IsList(t)) ++m_lists;
    if (t == Tag::table) {
      ++m_tables;
      m_grids.emplace_back();
    }
    if (t == Tag::tr) NextRow();
    if (IsCell(t)) PlaceCell(node);
    CheckBytes();
  }

  void WriteCellAttributes(xmlNode* node, Tag tag) {
    std::string align = LowerTrimmed(Attribute(node, "align"));
    if (align.empty()) align = TextAlign(Attribute(node, "style"));
    if (align == "left" || align == "center" || align == "right") m_out += " align=\"" + align + "\"";
    const std::string valign = LowerTrimmed(Attribute(node, "valign"));
    if (valign == "top" || valign == "middle" || valign == "bottom") m_out += " valign=\"" + valign + "\"";
    if (tag == Tag::tr) return;
    const int colspan = Span(Attribute(node, "colspan"), m_bounds.maxSpan);
    const int rowspan = Span(Attribute(node, "rowspan"), m_bounds.maxSpan);
    if (colspan > 1) m_out += " colspan=\"" + std::to_string(colspan) + "\"";
    if (rowspan > 1) m_out += " rowspan=\"" + std::to_string(rowspan) + "\"";
  }

  void PlaceCell(xmlNode* node) {
    m_grids.back().grid.Place(Span(Attribute(node, "colspan"), m_bounds.maxSpan),
                              Span(Attribute(node, "rowspan"), m_bounds.maxSpan));
    CountSquares();
  }
  void NextRow() {
    m_grids.back().grid.NextRow();
    CountSquares();
  }
  // A row grows the grid as a cell does.
  void CountSquares() {
    Grid& table = m_grids.back();
    const long long squares = table.grid.Cells();
    if (squares > m_bounds.maxTableSquares) return Over(PageExcess::tableSquares);
    m_pageSquares += squares - table.counted;
    table.counted = squares;
    if (m_pageSquares > m_bounds.maxPageSquares) Over(PageExcess::pageSquares);
  }

  void Text(const std::string& text) {
    if (InTableFrame()) return;
    for (std::size_t i = 0; i < text.size() && m_excess == PageExcess::none;) {
      if (IsBlank(text[i])) {
        std::size_t end = i;
        while (end < text.size() && IsBlank(text[end])) {
          if (m_pre > 0 && text[end] == '\n') Break();
          ++end;
        }
        // A blank between blocks is written too: the view gives it room, as it did on the page as sent.
        if (m_out.back() != ' ') {
          m_out += ' ';
          m_afterBlank = true;
          m_run = 0;
          m_word = 0;
        }
        i = end;
        continue;
      }
      std::size_t end = i;
      while (end < text.size() && !IsBlank(text[end])) ++end;
      for (std::size_t from = i; from < end;) {
        const std::size_t to = PieceEnd(text, from, end, m_bounds.maxWordBytes);
        Piece(text.substr(from, to - from));
        from = to;
      }
      i = end;
    }
  }

  // One piece of a word; next to the one before it, the line cannot break between them.
  void Piece(const std::string& piece) {
    if (m_word + piece.size() > m_bounds.maxWordBytes) Break();
    if (!m_afterBlank && ++m_run >= m_bounds.maxRunItems) Break();
    if (m_afterBlank) m_run = 1;
    if (m_inLink) {
      m_linkText += static_cast<long long>(m_href.size());
      if (m_linkText > m_bounds.maxLinkTextBytes) return Over(PageExcess::linkText);
    }
    if (++m_words > m_bounds.maxWords) return Over(PageExcess::words);
    m_out += EscapeHtml(piece);
    m_word += piece.size();
    m_afterBlank = false;
    m_lineEmpty = false;
    m_breaks = 0;
    CheckBytes();
  }

  // A line break; empty lines in a row are kept to two.
  void Break() {
    if (InTableFrame() || m_breaks >= 2) return;
    ++m_breaks;
    if (++m_elements > m_bounds.maxElements) return Over(PageExcess::elements);
    m_out += "<br>";
    NewLine();
    CheckBytes();
  }
  // Ends the line when something stands on it (a block element starts or ends).
  void EndLine() {
    if (!m_lineEmpty) Break();
  }
  void NewLine() {
    m_word = 0;
    m_lineEmpty = true;
    m_afterBlank = true;
    m_run = 0;
  }

  void CheckBytes() {
    if (m_out.size() > m_bounds.maxPageBytes) Over(PageExcess::bytes);
  }
  void Over(PageExcess excess) {
    if (m_excess == PageExcess::none) m_excess = excess;
  }

  const PageBounds& m_bounds;
  const std::string& m_url;
  std::string m_out;
  PageExcess m_excess = PageExcess::none;
  std::vector<Frame> m_frames;      // every element the walk is inside
  std::vector<Tag> m_open;          // the written ones
  struct Grid {
    TableGrid grid;
    long long counted = 0;  // of the page's squares
  };
  std::vector<Grid> m_grids;
  std::string m_href;
  int m_lists = 0, m_tables = 0, m_pre = 0, m_run = 0, m_breaks = 0;
  bool m_bold = false, m_inLink = false;
  bool m_afterBlank = true, m_lineEmpty = true;
  std::size_t m_word = 0;  // bytes of the word being written
  long m_elements = 0, m_words = 0;
  long long m_pageSquares = 0, m_linkText = 0;
};

}  // namespace

WrittenPage WritePage(const std::string& bytes, const std::string& url, const std::string& contentType,
                      const PageBounds& bounds) {
  if (bytes.size() > bounds.maxSourceBytes) return {{}, PageExcess::bytes};
  static std::once_flag once;
  std::call_once(once, [] { xmlInitParser(); });
  const std::string text = DecodePage(bytes, contentType);
  Writer writer(bounds, url);
  if (text.empty()) return writer.Write(nullptr);
  const int options = HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET | HTML_PARSE_IGNORE_ENC;
  htmlParserCtxtPtr context = htmlNewParserCtxt();
  if (!context) return {{}, PageExcess::unreadable};
  htmlDocPtr doc = htmlCtxtReadMemory(context, text.data(), static_cast<int>(text.size()), nullptr, "UTF-8", options);
  // A parser that stopped (elements nested past its limit) left the rest of the page out: what
  // it read is not the page.
  const bool stopped = context->disableSAX != 0;
  htmlFreeParserCtxt(context);
  if (!doc) return {{}, PageExcess::unreadable};
  if (stopped) {
    xmlFreeDoc(doc);
    return {{}, PageExcess::nesting};
  }
  WrittenPage page = writer.Write(doc->children);
  xmlFreeDoc(doc);
  return page;
}

bool IsEmptyPage(const std::string& bytes) { return bytes.find_first_not_of(" \t\r\n") == std::string::npos; }

std::string EscapeHtml(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
  return out;
}

}  // namespace metgather
