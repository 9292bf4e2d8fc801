#pragma once
// Reading the load tables at an hour and month counted from 1. A result that was never
// calculated has hour and month 0; its values read as 0 instead of outside the table.
namespace report {

inline bool ValidHour(int h) { return h >= 1 && h <= 24; }
inline bool ValidMonth(int m) { return m >= 1 && m <= 12; }

inline double At(const double (&table)[24], int h) { return ValidHour(h) ? table[h - 1] : 0.0; }
inline double At(const double (&table)[24][12], int h, int m) {
  return ValidHour(h) && ValidMonth(m) ? table[h - 1][m - 1] : 0.0;
}
inline int At(const int (&table)[24][12], int h, int m) {
  return ValidHour(h) && ValidMonth(m) ? table[h - 1][m - 1] : 0;
}

}  // namespace report
