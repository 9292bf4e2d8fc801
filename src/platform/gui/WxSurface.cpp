#include "WxSurface.h"

#include <wx/dc.h>
#include <wx/dcmemory.h>
#include <wx/dcprint.h>
#include <wx/display.h>
#include <wx/graphics.h>
#include <wx/image.h>

#include <cmath>
#include <cstring>
#include <typeinfo>
#include <unordered_map>

#include "GuiFonts.h"
#include "WxText.h"

namespace {

wxColour Colour(COLORREF c) { return wxColour(GetRValue(c), GetGValue(c), GetBValue(c)); }

wxPoint Pt(CPoint p) { return wxPoint(p.x, p.y); }

wxRect Box(CPoint a, CPoint b) {
  return wxRect(wxPoint(std::min(a.x, b.x), std::min(a.y, b.y)), wxPoint(std::max(a.x, b.x) - 1, std::max(a.y, b.y) - 1));
}

wxPenStyle PenStyle(int style) {
  switch (style) {
    case PS_DASH: return wxPENSTYLE_SHORT_DASH;
    case PS_DOT: return wxPENSTYLE_DOT;
    case PS_DASHDOT: case PS_DASHDOTDOT: return wxPENSTYLE_DOT_DASH;
    case PS_NULL: return wxPENSTYLE_TRANSPARENT;
    default: return wxPENSTYLE_SOLID;
  }
}

}  // namespace

namespace gui {

const char* FaceFor(const char* requested) {
  const CString face(requested ? requested : "");
  // Fixed-width Japanese faces have no "P" (proportional) in their names.
  const bool fixed = face.Find("ゴシック") >= 0 && face.Find("P") < 0 && face.Find("Ｐ") < 0;
  return fixed ? kFixedFace : kProportionalFace;
}

wxImage ToImage(const platform::Bitmap& b) {
  wxImage image(b.width, b.height);
  for (int y = 0; y < b.height; ++y) {
    const BYTE* row = b.Row(y);
    for (int x = 0; x < b.width; ++x) {
      platform::RgbColour c;
      if (platform::Bitmap::IsIndexedDepth(b.bitsPerPixel)) {
        const int bits = b.bitsPerPixel;
        const int bitPos = x * bits;
        const int index = (row[bitPos / 8] >> (8 - bits - bitPos % 8)) & ((1 << bits) - 1);
        if (index < static_cast<int>(b.palette.size())) c = b.palette[index];
      } else if (b.bitsPerPixel == 16) {
        const int v = row[2 * x] | (row[2 * x + 1] << 8);
        c = platform::RgbColour{static_cast<BYTE>(((v >> 10) & 31) * 255 / 31), static_cast<BYTE>(((v >> 5) & 31) * 255 / 31),
                                static_cast<BYTE>((v & 31) * 255 / 31)};
      } else {
        const int step = b.bitsPerPixel / 8;
        c = platform::RgbColour{row[x * step + 2], row[x * step + 1], row[x * step]};
      }
      image.SetRGB(x, y, c.red, c.green, c.blue);
    }
  }
  return image;
}

}  // namespace gui

CWxSurface::CWxSurface(wxDC& dc, CSize ppi, CSize size, bool printing)
    : m_dc(dc), m_ppi(ppi), m_size(size), m_printing(printing), m_printerDc(dynamic_cast<wxPrinterDC*>(&dc) != nullptr) {
  if (!m_printerDc) m_gc = dc.GetGraphicsContext();
  // Windows and memory bitmaps may lay text out apart (font options of their surfaces).
  m_deviceKind = typeid(dc).name();
}

CWxSurface::~CWxSurface() = default;

void CWxSurface::SetClipBox(const CRect& box) {
  m_clip = box;
  m_clip.NormalizeRect();
  m_clipped = true;
}

bool CWxSurface::ClipBox(CRect* box) const {
  if (m_clipped && box) *box = m_clip;
  return m_clipped;
}

double CWxSurface::DcPpi() {
  if (m_dcPpi == 0) {
    const double ppi = m_printerDc ? PrinterFontPpi() : OwnPpi();
    m_dcPpi = ppi > 0 ? ppi : 96;
  }
  return m_dcPpi;
}

// A window's context gives the resolution of the monitor the window stands on, asking the X
// server where the window is (a round trip on every paint); with one monitor it is that one's.
double CWxSurface::OwnPpi() const {
  if (m_dc.GetWindow() && wxDisplay::GetCount() == 1) return wxDisplay(0u).GetPPI().y;
  return m_dc.GetPPI().y;
}

// A printer's context lays its fonts out at a resolution of its own, not the one it reports for
// its pixels: the resolution at which a font of the given points is as many pixels high there as
// on a memory bitmap, whose resolution is what it says.
double CWxSurface::PrinterFontPpi() {
  const wxFont probe(wxFontInfo(100).FaceName(gui::kProportionalFace));
  const wxString text = wxString::FromUTF8("\xE5\x9B\xBDHg");
  wxCoord w = 0, printerHeight = 0, bitmapHeight = 0;
  m_dc.GetTextExtent(text, &w, &printerHeight, nullptr, nullptr, &probe);
  wxBitmap bitmap(1, 1);
  wxMemoryDC bitmapDc(bitmap);
  bitmapDc.GetTextExtent(text, &w, &bitmapHeight, nullptr, nullptr, &probe);
  const int bitmapPpi = bitmapDc.GetPPI().y > 0 ? bitmapDc.GetPPI().y : 96;
  if (printerHeight <= 0 || bitmapHeight <= 0) return m_dc.GetPPI().y;
  return bitmapPpi * static_cast<double>(printerHeight) / bitmapHeight;
}

wxFont CWxSurface::MakeFont(const FontKey& key, double ppi) {
  const auto& [face, bold, italic, underlined, pixels] = key;
  wxFontInfo info;
  info.FaceName(face);
  if (bold) info.Bold();
  if (italic) info.Italic();
  if (underlined) info.Underlined();
  wxFont font(info);
  // The character height in device pixels as points at the wxDC's own resolution (a preview's
  // context works at screen resolution and scales to the printer's pixels).
  const double points = pixels * 72.0 / ppi;
  font.SetFractionalPointSize(points > 0.5 ? points : 0.5);
  return font;
}

// Fonts outlive the surfaces: every paint of a window makes a surface, and making a font (with
// its face looked up by the toolkit) costs more than drawing the lines that use it.
wxFont CWxSurface::SharedFont(const FontKey& key, double ppi) {
  static std::map<std::pair<FontKey, double>, wxFont> made;
  auto it = made.find({key, ppi});
  if (it == made.end()) {
    if (made.size() > 256) made.clear();
    it = made.emplace(std::make_pair(key, ppi), MakeFont(key, ppi)).first;
  }
  return it->second;
}

void CWxSurface::UseFont(const LOGFONT& lf, int pixels) {
  const FontKey key(gui::FaceFor(lf.lfFaceName), lf.lfWeight >= 600, lf.lfItalic != 0, lf.lfUnderline != 0, pixels);
  auto it = m_fonts.find(key);
  if (it == m_fonts.end()) it = m_fonts.emplace(key, SharedFont(key, DcPpi())).first;
  m_key = key;
  if (m_font == &it->second) return;
  m_dc.SetFont(it->second);
  m_font = &it->second;
}

// The extent of text in the font in use. A printer's context lays text out a little apart from
// the screen's, so on paper text is measured as the print preview measures it, on a memory
// bitmap, and every line and column stands where the preview shows it.
void CWxSurface::Extent(const wxString& text, wxCoord* w, wxCoord* h, wxCoord* descent) {
  if (!m_printerDc) {
    m_dc.GetTextExtent(text, w, h, descent);
    return;
  }
  if (!m_measureDc) {
    m_measureBitmap = std::make_unique<wxBitmap>(1, 1);
    m_measureDc = std::make_unique<wxMemoryDC>(*m_measureBitmap);
  }
  auto it = m_measureFonts.find(m_key);
  if (it == m_measureFonts.end()) {
    const int ppi = m_measureDc->GetPPI().y > 0 ? m_measureDc->GetPPI().y : 96;
    it = m_measureFonts.emplace(m_key, MakeFont(m_key, ppi)).first;
  }
  m_measureDc->GetTextExtent(text, w, h, descent, nullptr, &it->second);
}

void CWxSurface::UsePen(const wxPen& pen, const PenKey& key) {
  if (m_penKnown && m_pen == key) return;
  m_dc.SetPen(pen);
  m_pen = key;
  m_penKnown = true;
}

void CWxSurface::UseBrush(bool null, COLORREF colour) {
  const std::tuple<bool, COLORREF> key(null, null ? 0 : colour);
  if (m_brushKnown && m_brush == key) return;
  if (null) m_dc.SetBrush(*wxTRANSPARENT_BRUSH);
  else m_dc.SetBrush(wxBrush(Colour(colour)));
  m_brush = key;
  m_brushKnown = true;
}

void CWxSurface::UsePenAndBrush(const DrawOp& op) {
  const PenKey key(op.pen.m_colour, op.penPixels, PenStyle(op.pen.m_style));
  if (!m_penKnown || m_pen != key) UsePen(wxPen(Colour(op.pen.m_colour), op.penPixels, PenStyle(op.pen.m_style)), key);
  UseBrush(op.brush.m_null, op.brush.m_colour);
}

CSize CWxSurface::MeasureText(const CString& text, const LOGFONT& font, int pixels) {
  UseFont(font, pixels);
  if (m_gc) {
    const MeasuredText& t = Measured(text);
    return CSize(static_cast<int>(std::ceil(t.width)), static_cast<int>(std::ceil(t.height)));
  }
  wxCoord w = 0, h = 0;
  Extent(gui::ToWx(text), &w, &h);
  return CSize(w, h);
}

// Generous bounds: no glyph of these faces is wider than its height per byte of its CP932 text
// nor taller than twice its height, so a text judged outside cannot touch the clip box.
bool CWxSurface::TextMissesClip(const DrawOp& op) const {
  if (!m_clipped) return false;
  const int em = op.fontPixels > 0 ? op.fontPixels : 1;
  const int width = (op.text.GetLength() + 1) * em;
  const CPoint p = op.device[0];
  int left = p.x - em, right = p.x + width;
  if ((op.align & TA_CENTER) == TA_CENTER) left = p.x - width / 2 - em, right = p.x + width / 2 + em;
  else if (op.align & TA_RIGHT) left = p.x - width, right = p.x + em;
  const int top = p.y - 2 * em, bottom = p.y + 2 * em;
  return right < m_clip.left || left > m_clip.right || bottom < m_clip.top || top > m_clip.bottom;
}

// The text converted for the toolkit and its extent in the font in use, kept across surfaces: a
// window's every paint makes a surface, and laying a text out costs more than drawing it.
const CWxSurface::MeasuredText& CWxSurface::Measured(const CString& text) {
  static std::unordered_map<std::string, MeasuredText> measured;
  const auto& [face, bold, italic, underlined, pixels] = m_key;
  std::string key = m_deviceKind;
  key += '\n' + face + (bold ? "b" : "") + (italic ? "i" : "") + (underlined ? "u" : "") + std::to_string(pixels) + '@' +
         std::to_string(DcPpi()) + '\n';
  key.append(text.GetString(), static_cast<size_t>(text.GetLength()));
  auto it = measured.find(key);
  if (it != measured.end()) return it->second;
  if (measured.size() > 100000) measured.clear();
  MeasuredText m{gui::ToWx(text), 0, 0, 0};
  m_gc->GetTextExtent(m.text, &m.width, &m.height, &m.descent, nullptr);
  return measured.emplace(std::move(key), std::move(m)).first->second;
}

void CWxSurface::UseTextColour(COLORREF colour) {
  if (m_textColourKnown && m_textColour == colour) return;
  m_dc.SetTextForeground(Colour(colour));
  m_textColour = colour;
  m_textColourKnown = true;
}

// As the wxDC draws a text on its graphics context, with the extent measured once: the background
// of an opaque text filled over the text's extent, then the text.
void CWxSurface::DrawTextOnGc(const DrawOp& op) {
  const MeasuredText& t = Measured(op.text);
  CPoint p = op.device[0];
  if ((op.align & (TA_CENTER | TA_BASELINE)) != 0) {
    // Whole pixels, as the wxDC gives extents.
    const int w = static_cast<int>(std::ceil(t.width)), h = static_cast<int>(std::ceil(t.height));
    if ((op.align & TA_CENTER) == TA_CENTER) p.x -= w / 2;
    else if (op.align & TA_RIGHT) p.x -= w;
    if ((op.align & TA_BASELINE) == TA_BASELINE) p.y -= h - static_cast<int>(std::ceil(t.descent));
    else if (op.align & TA_BOTTOM) p.y -= h;
  }
  UseTextColour(op.textColour);
  if (op.bkMode == OPAQUE) {
    UsePen(*wxTRANSPARENT_PEN, PenKey(0, 0, wxPENSTYLE_TRANSPARENT));
    UseBrush(false, op.bkColour);
    m_gc->DrawRectangle(p.x, p.y, t.width, t.height);
  }
  m_gc->DrawText(t.text, p.x, p.y);
}

void CWxSurface::DrawText(const DrawOp& op) {
  if (TextMissesClip(op)) return;
  UseFont(op.font, op.fontPixels);
  if (m_gc) {
    DrawTextOnGc(op);
    return;
  }
  const wxString text = gui::ToWx(op.text);
  CPoint p = op.device[0];
  // Left-aligned text at its top needs no measuring.
  if ((op.align & (TA_CENTER | TA_BASELINE)) != 0) {
    wxCoord w = 0, h = 0, descent = 0;
    Extent(text, &w, &h, &descent);
    if ((op.align & TA_CENTER) == TA_CENTER) p.x -= w / 2;
    else if (op.align & TA_RIGHT) p.x -= w;
    if ((op.align & TA_BASELINE) == TA_BASELINE) p.y -= h - descent;
    else if (op.align & TA_BOTTOM) p.y -= h;
  }
  m_dc.SetTextForeground(Colour(op.textColour));
  const bool opaque = op.bkMode == OPAQUE;
  if (opaque && m_printerDc) {
    // A printer's context fills the text's background in a way that loses the text's place,
    // so the background is filled here and the text drawn over it.
    wxCoord w = 0, h = 0;
    Extent(text, &w, &h);
    UsePen(*wxTRANSPARENT_PEN, PenKey(0, 0, wxPENSTYLE_TRANSPARENT));
    UseBrush(false, op.bkColour);
    m_dc.DrawRectangle(p.x, p.y, w, h);
  }
  m_dc.SetBackgroundMode(opaque && !m_printerDc ? wxBRUSHSTYLE_SOLID : wxBRUSHSTYLE_TRANSPARENT);
  m_dc.SetTextBackground(Colour(op.bkColour));
  m_dc.DrawText(text, p.x, p.y);
}

void CWxSurface::DrawArc(const DrawOp& op, bool pie) {
  const wxRect r = Box(op.device[0], op.device[1]);
  const double cx = r.x + r.width / 2.0, cy = r.y + r.height / 2.0;
  auto angle = [&](CPoint p) { return std::atan2(-(p.y - cy), p.x - cx) * 180.0 / M_PI; };
  double a1 = angle(op.device[2]), a2 = angle(op.device[3]);
  // Counterclockwise in logical space is clockwise on a device whose y axis points down.
  if (op.yUp) std::swap(a1, a2);
  if (!pie) UseBrush(true, 0);
  m_dc.DrawEllipticArc(r.x, r.y, r.width, r.height, a1, a2);
  if (pie) {
    for (double a : {a1, a2}) {
      const double rad = a * M_PI / 180.0;
      m_dc.DrawLine(wxPoint(static_cast<int>(cx), static_cast<int>(cy)),
                    wxPoint(static_cast<int>(cx + r.width / 2.0 * std::cos(rad)), static_cast<int>(cy - r.height / 2.0 * std::sin(rad))));
    }
  }
}

void CWxSurface::Draw(const DrawOp& op) {
  UsePenAndBrush(op);
  switch (op.kind) {
    case DrawOp::line: m_dc.DrawLine(Pt(op.device[0]), Pt(op.device[1])); break;
    case DrawOp::rectangle: m_dc.DrawRectangle(Box(op.device[0], op.device[1])); break;
    case DrawOp::ellipse: m_dc.DrawEllipse(Box(op.device[0], op.device[1])); break;
    case DrawOp::arc: DrawArc(op, false); break;
    case DrawOp::pie: DrawArc(op, true); break;
    case DrawOp::polygon:
    case DrawOp::polyline: {
      std::vector<wxPoint> pts;
      for (CPoint p : op.device) pts.push_back(Pt(p));
      if (op.kind == DrawOp::polygon) m_dc.DrawPolygon(static_cast<int>(pts.size()), pts.data());
      else m_dc.DrawLines(static_cast<int>(pts.size()), pts.data());
      break;
    }
    case DrawOp::textOut: DrawText(op); break;
    case DrawOp::fill:
      UsePen(*wxTRANSPARENT_PEN, PenKey(0, 0, wxPENSTYLE_TRANSPARENT));
      m_dc.DrawRectangle(Box(op.device[0], op.device[1]));
      break;
    case DrawOp::pixel: m_dc.DrawPoint(Pt(op.device[0])); break;
    case DrawOp::image: {
      const wxRect r = Box(op.device[0], op.device[1]);
      if (op.bitmap && r.width > 0 && r.height > 0)
        // Averaged, so that thin strokes of a picture shrunk for the screen stay seen.
        m_dc.DrawBitmap(wxBitmap(gui::ToImage(*op.bitmap).Scale(r.width, r.height, wxIMAGE_QUALITY_HIGH)), r.x, r.y);
      break;
    }
  }
}
