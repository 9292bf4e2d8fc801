#pragma once
// The drawing surface on a wxDC: screen, printer, print preview or memory bitmap.
#include <wx/brush.h>
#include <wx/font.h>
#include <wx/pen.h>
#include <wx/string.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "CDC.h"

class wxBitmap;
class wxDC;
class wxGraphicsContext;
class wxMemoryDC;
class wxImage;

class CWxSurface : public IDrawSurface {
public:
  // ppi and size describe the device the program draws for (for a printer: its resolution and
  // page size in its pixels).
  CWxSurface(wxDC& dc, CSize ppi, CSize size, bool printing = false);
  ~CWxSurface();
  void Draw(const DrawOp& op) override;
  CSize MeasureText(const CString& text, const LOGFONT& font, int pixels) override;
  CSize PixelsPerInch() const override { return m_ppi; }
  CSize DeviceSize() const override { return m_size; }
  bool IsPrinting() const override { return m_printing; }
  // Only the device rectangle box needs drawing (a window's exposed area); texts that cannot
  // reach it are left out.
  void SetClipBox(const CRect& box);
  bool ClipBox(CRect* box) const override;

private:
  // Face, bold, italic, underlined, character height in device pixels.
  using FontKey = std::tuple<std::string, bool, bool, bool, int>;
  using PenKey = std::tuple<COLORREF, int, int>;
  // A text as the graphics context draws it, with its extent there in the font it was measured in.
  struct MeasuredText {
    wxString text;
    double width, height, descent;
  };

  void UseFont(const LOGFONT& font, int pixels);
  wxFont MakeFont(const FontKey& key, double ppi);
  wxFont SharedFont(const FontKey& key, double ppi);
  void Extent(const wxString& text, wxCoord* w, wxCoord* h, wxCoord* descent = nullptr);
  double DcPpi();
  double OwnPpi() const;
  double PrinterFontPpi();
  void UsePen(const wxPen& pen, const PenKey& key);
  void UseBrush(bool null, COLORREF colour);
  void UsePenAndBrush(const DrawOp& op);
  bool TextMissesClip(const DrawOp& op) const;
  const MeasuredText& Measured(const CString& text);
  void UseTextColour(COLORREF colour);
  void DrawText(const DrawOp& op);
  void DrawTextOnGc(const DrawOp& op);
  void DrawArc(const DrawOp& op, bool pie);

  wxDC& m_dc;
  CSize m_ppi, m_size;
  bool m_printing;
  bool m_printerDc;
  // Where the wxDC draws through a graphics context (windows, memory bitmaps), texts go to it
  // directly: the wxDC would lay each text out three times (to fill its background, to draw it
  // and to track the drawn area), and the surface measures a text once per font and device.
  wxGraphicsContext* m_gc = nullptr;
  std::string m_deviceKind;
  bool m_clipped = false;
  CRect m_clip;
  // The wxDC's own resolution (an X server round trip to ask), asked once.
  double m_dcPpi = 0;
  // Fonts made so far and what the wxDC holds now; setting a font or pen on a wxDC costs more
  // than comparing with the last one.
  std::map<FontKey, wxFont> m_fonts;
  const wxFont* m_font = nullptr;
  FontKey m_key;
  // On paper: the bitmap texts are measured on, and its fonts.
  std::unique_ptr<wxBitmap> m_measureBitmap;
  std::unique_ptr<wxMemoryDC> m_measureDc;
  std::map<FontKey, wxFont> m_measureFonts;
  bool m_penKnown = false, m_brushKnown = false, m_textColourKnown = false;
  COLORREF m_textColour = 0;
  PenKey m_pen;
  std::tuple<bool, COLORREF> m_brush;
};

namespace gui {
// The wxWidgets face that stands in for a face name the programs ask for.
const char* FaceFor(const char* requested);
wxImage ToImage(const platform::Bitmap& bitmap);
}  // namespace gui
