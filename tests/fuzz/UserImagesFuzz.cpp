// libFuzzer harness of the reader of the user's button images: any file gives no strip or one of a
// toolbar strip's size, without a failed wxWidgets check and without decoding a larger bitmap.
#include <wx/image.h>

#include "BoundedRead.h"
#include "FuzzScratch.h"
#include "UserImages.h"
#include "WxChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::BreakOnWxChecks(false);
  static const bool handlers = [] {
    wxImage::AddHandler(new wxBMPHandler);
    return true;
  }();
  (void)handlers;
  const std::string path = fuzz::WriteScratch(user_images::kFileName, data, size);
  if (path.empty()) return 0;
  const wxImage strip =
      user_images::ReadStrip(platform::ReadRegularFile(path.c_str(), user_images::kMaxFileSize + 1));
  if (!strip.IsOk()) return 0;
  fuzz::Require(strip.GetWidth() >= user_images::kImageWidth &&
                    strip.GetWidth() <= user_images::kImageWidth * user_images::kMaxImages,
                "a strip of a width no toolbar has");
  fuzz::Require(strip.GetHeight() >= 1 && strip.GetHeight() <= user_images::kMaxHeight,
                "a strip of a height no toolbar has");
  return 0;
}
