// libFuzzer harness of the settings reader, as the programs read their settings file: the file's
// sound part goes to wxWidgets' settings store, which neither fails a check nor complains about it;
// what the store writes back is sound as a whole, and reads back to the same text.
#include <wx/fileconf.h>
#include <wx/mstream.h>

#include "FuzzScratch.h"
#include "SettingsText.h"
#include "WxChecks.h"

namespace {

std::string Stored(const std::string& text) {
  wxMemoryInputStream in(text.data(), text.size());
  wxFileConfig config(in, wxConvUTF8);
  wxMemoryOutputStream out;
  fuzz::Require(config.Save(out, wxConvUTF8), "the store cannot write what it read");
  std::string saved(out.GetLength(), '\0');
  out.CopyTo(saved.data(), saved.size());
  return saved;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::BreakOnWxChecks(true);
  const std::string path = fuzz::WriteScratch("Orvanet.conf", data, size);
  if (path.empty()) return 0;
  const std::string sound = platform::ReadSettingsFile(path.c_str());
  fuzz::Require(platform::SoundSettingsText(sound) == sound, "the sound part is not sound");
  const std::string saved = Stored(sound);
  fuzz::Require(platform::SoundSettingsText(saved) == saved, "the store wrote what is not sound");
  fuzz::Require(Stored(saved) == saved, "the store's own file does not read back the same");
  return 0;
}
