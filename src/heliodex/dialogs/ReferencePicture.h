#pragma once
// The picture beside the wall inputs of the solar dialog: reference values of the solar
// absorptance and the outer surface coefficient, in kcal (bitmap 256) or SI units (bitmap 257).
#include "Controls.h"

namespace heliodex {

enum : UINT { IDB_REFERENCE_KCAL = 256, IDB_REFERENCE_SI = 257 };

class ReferencePicture : public CStatic {
public:
  // Shows the picture id; any other id shows nothing.
  void SetBitmap(UINT id);
  UINT GetBitmap() const { return m_bitmap; }

  // The texts the pictures show.
  static const char* TextOf(UINT id);

private:
  UINT m_bitmap = 0;
};

}  // namespace heliodex
