#pragma once
// Small files made by the tests, read and written by their path.
#include <fstream>
#include <iterator>
#include <string>

#include "Folders.h"

inline void WriteBytes(const CString& path, const std::string& bytes) {
  std::ofstream out(platform::NativePath(path), std::ios::binary);
  out << bytes;
}

inline std::string ReadBytes(const CString& path) {
  std::ifstream in(platform::NativePath(path), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
