#include "ReferencePicture.h"

namespace heliodex {

namespace {

const char kKcal[] =
    "日射吸収率の参考値\n"
    "　白色・淡色の仕上げ　　0.2～0.4\n"
    "　コンクリート・れんが　0.6～0.8\n"
    "　濃色・黒色の仕上げ　　0.8～0.95\n"
    "外表面熱伝達率の標準値\n"
    "　15 kcal/(㎡・h・℃)";

const char kSi[] =
    "日射吸収率の参考値\n"
    "　白色・淡色の仕上げ　　0.2～0.4\n"
    "　コンクリート・れんが　0.6～0.8\n"
    "　濃色・黒色の仕上げ　　0.8～0.95\n"
    "外表面熱伝達率の標準値\n"
    "　17.4 W/(㎡・K)";

}  // namespace

const char* ReferencePicture::TextOf(UINT id) {
  if (id == IDB_REFERENCE_KCAL) return kKcal;
  if (id == IDB_REFERENCE_SI) return kSi;
  return "";
}

void ReferencePicture::SetBitmap(UINT id) {
  m_bitmap = id;
  SetWindowText(TextOf(id));
}

}  // namespace heliodex
