#include "Pictures.h"

#include <wx/image.h>
#include <wx/log.h>

#include <map>

#include "BitmapConvert.h"

namespace {
std::map<UINT, const char* const*>& PictureTable() {
  static std::map<UINT, const char* const*> table;
  return table;
}
}  // namespace

namespace gui {

void RegisterPicture(UINT id, const char* const* xpm) { PictureTable()[id] = xpm; }

const char* const* RegisteredPicture(UINT id) {
  const auto it = PictureTable().find(id);
  return it == PictureTable().end() ? nullptr : it->second;
}

bool LoadPicture(UINT id, platform::Bitmap& picture) {
  const char* const* xpm = RegisteredPicture(id);
  if (!xpm) return false;
  wxLogNull quiet;  // the caller answers a picture that does not load; no box of wxWidgets' own
  const wxImage image(xpm);
  if (!image.IsOk()) return false;
  picture = ToBitmapDescription(image, 24);
  return picture.IsConsistent();
}

}  // namespace gui

BOOL CBitmap::LoadBitmap(UINT id) {
  m_picture = platform::Bitmap();
  platform::Bitmap picture;
  if (!gui::LoadPicture(id, picture)) return FALSE;
  m_picture = std::move(picture);
  return TRUE;
}
