#pragma once
// The drawing surface on a wxDC: screen, printer, print preview or memory bitmap.
#include "CDC.h"

class wxDC;
class wxImage;

class CWxSurface : public IDrawSurface {
public:
  // ppi and size describe the device the program draws for (for a printer: its resolution and
  // page size in its pixels).
  CWxSurface(wxDC& dc, CSize ppi, CSize size, bool printing = false);
  void Draw(const DrawOp& op) override;
  CSize MeasureText(const CString& text, const LOGFONT& font, int pixels) override;
  CSize PixelsPerInch() const override { return m_ppi; }
  CSize DeviceSize() const override { return m_size; }
  bool IsPrinting() const override { return m_printing; }

private:
  void UseFont(const LOGFONT& font, int pixels);
  void UsePenAndBrush(const DrawOp& op);
  void DrawText(const DrawOp& op);
  void DrawArc(const DrawOp& op, bool pie);

  wxDC& m_dc;
  CSize m_ppi, m_size;
  bool m_printing;
};

namespace gui {
// The wxWidgets face that stands in for a face name the programs ask for.
const char* FaceFor(const char* requested);
wxImage ToImage(const platform::Bitmap& bitmap);
}  // namespace gui
