#include "FrameLooks.h"

#include <iterator>

#include <wx/aui/auibar.h>
#include <wx/aui/dockart.h>
#include <wx/aui/framemanager.h>
#include <wx/aui/tabart.h>
#include <wx/dc.h>

namespace {

using C = wxColour;
// Colours after each style's usual palette.
const FrameLook kLooks[] = {
    {205, "Windows 2000(&2)", false, false, false, C(212, 208, 200), C(212, 208, 200), C(10, 36, 106),
     C(10, 36, 106), C(166, 202, 240), C(255, 255, 255)},
    {206, "Office XP(&X)", false, false, false, C(219, 216, 209), C(239, 237, 222), C(182, 189, 210),
     C(128, 128, 128), C(128, 128, 128), C(255, 255, 255)},
    {207, "Windows XP(&W)", false, true, true, C(236, 233, 216), C(236, 233, 216), C(193, 210, 238),
     C(0, 84, 227), C(61, 149, 255), C(255, 255, 255)},
    {208, "Office 2003(&3)", true, true, false, C(195, 218, 249), C(158, 190, 245), C(255, 238, 194),
     C(89, 135, 214), C(195, 218, 249), C(255, 255, 255)},
    {209, "Visual Studio 2005(&5)", true, true, false, C(238, 238, 229), C(236, 233, 216), C(193, 210, 238),
     C(59, 97, 156), C(150, 180, 225), C(255, 255, 255)},
    {210, "Visual Studio 2008(&8)", true, true, true, C(233, 236, 250), C(250, 250, 253), C(255, 231, 162),
     C(59, 128, 237), C(49, 106, 197), C(255, 255, 255)},
    {215, "Office 2007 青のスタイル(&B)", true, true, true, C(191, 219, 255), C(213, 228, 242), C(255, 213, 140),
     C(173, 209, 255), C(227, 239, 255), C(21, 66, 139)},
    {216, "Office 2007 黒のスタイル(&L)", true, true, true, C(83, 83, 83), C(200, 200, 200), C(255, 213, 140),
     C(50, 50, 50), C(110, 110, 110), C(255, 255, 255)},
    {217, "Office 2007 シルバーのスタイル(&S)", true, true, true, C(208, 212, 221), C(231, 234, 238),
     C(255, 213, 140), C(183, 187, 196), C(240, 241, 242), C(76, 83, 92)},
    {218, "Office 2007 アクアのスタイル(&A)", true, true, true, C(196, 211, 223), C(208, 222, 232),
     C(255, 213, 140), C(147, 176, 199), C(225, 234, 241), C(46, 74, 98)},
    {219, "Windows 7(&7)", true, true, true, C(233, 236, 238), C(220, 231, 245), C(205, 230, 247),
     C(183, 199, 220), C(233, 240, 248), C(30, 57, 91)},
};

// The standard toolbar art painted in the look's colours.
class LookToolBarArt : public wxAuiGenericToolBarArt {
public:
  explicit LookToolBarArt(const FrameLook& look) : m_look(look) {
    m_baseColour = look.toolbar;
    m_highlightColour = look.highlight;
  }
  wxAuiToolBarArt* Clone() override { return new LookToolBarArt(m_look); }
  void DrawBackground(wxDC& dc, wxWindow* wnd, const wxRect& rect) override {
    if (m_look.gradient) return wxAuiGenericToolBarArt::DrawBackground(dc, wnd, rect);
    DrawPlainBackground(dc, wnd, rect);
  }
  void DrawPlainBackground(wxDC& dc, wxWindow*, const wxRect& rect) override {
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(m_look.toolbar);
    dc.DrawRectangle(rect);
  }

private:
  FrameLook m_look;
};

}  // namespace

namespace frame_looks {

const FrameLook* begin() { return std::begin(kLooks); }
const FrameLook* end() { return std::end(kLooks); }

const FrameLook* Find(int id) {
  for (const FrameLook& l : kLooks)
    if (l.id == id) return &l;
  return nullptr;
}

void Apply(wxAuiManager& manager, const FrameLook& look) {
  auto* art = new wxAuiDefaultDockArt;
  art->SetColour(wxAUI_DOCKART_BACKGROUND_COLOUR, look.background);
  art->SetColour(wxAUI_DOCKART_SASH_COLOUR, look.background);
  art->SetColour(wxAUI_DOCKART_ACTIVE_CAPTION_COLOUR, look.caption);
  art->SetColour(wxAUI_DOCKART_ACTIVE_CAPTION_GRADIENT_COLOUR, look.captionEnd);
  art->SetColour(wxAUI_DOCKART_INACTIVE_CAPTION_COLOUR, look.caption);
  art->SetColour(wxAUI_DOCKART_INACTIVE_CAPTION_GRADIENT_COLOUR, look.captionEnd);
  art->SetColour(wxAUI_DOCKART_ACTIVE_CAPTION_TEXT_COLOUR, look.captionText);
  art->SetColour(wxAUI_DOCKART_INACTIVE_CAPTION_TEXT_COLOUR, look.captionText);
  art->SetColour(wxAUI_DOCKART_GRIPPER_COLOUR, look.toolbar);
  art->SetColour(wxAUI_DOCKART_BORDER_COLOUR, look.caption);
  art->SetMetric(wxAUI_DOCKART_GRADIENT_TYPE, look.gradient ? wxAUI_GRADIENT_HORIZONTAL : wxAUI_GRADIENT_NONE);
  manager.SetArtProvider(art);
  unsigned flags = manager.GetFlags() &
                   ~(wxAUI_MGR_TRANSPARENT_HINT | wxAUI_MGR_VENETIAN_BLINDS_HINT | wxAUI_MGR_RECTANGLE_HINT |
                     wxAUI_MGR_HINT_FADE | wxAUI_MGR_NO_VENETIAN_BLINDS_FADE);
  // A look without smart docking shows a plain hint that does not fade; it is a window, as the
  // rectangle hint drawn straight on the screen never shows under GTK 3.
  flags |= look.smartDocking ? wxAUI_MGR_TRANSPARENT_HINT | wxAUI_MGR_HINT_FADE
                             : wxAUI_MGR_VENETIAN_BLINDS_HINT | wxAUI_MGR_NO_VENETIAN_BLINDS_FADE;
  manager.SetFlags(flags);
}

wxAuiToolBarArt* NewToolBarArt(const FrameLook& look) { return new LookToolBarArt(look); }

wxAuiTabArt* NewTabArt(const FrameLook& look) {
  wxAuiTabArt* art = look.tabs3d ? static_cast<wxAuiTabArt*>(new wxAuiGenericTabArt)
                                 : static_cast<wxAuiTabArt*>(new wxAuiSimpleTabArt);
  art->SetColour(look.toolbar);
  art->SetActiveColour(look.highlight);
  return art;
}

}  // namespace frame_looks
