#pragma once
// The library's entry for hosts that only need the yearly temperature editor.
class CSunFunc {
public:
  CSunFunc() {}
  CSunFunc(const CSunFunc&) {}
  CSunFunc& operator=(const CSunFunc&) { return *this; }
  virtual ~CSunFunc();

  // Runs the yearly temperature editor modally, without parent.
  void GetYearTemp();
};
