// A toolkit module for the program-start tests: when the toolkit loads it, it notes its own file
// name in $PROBE_OUT and ends the program shortly after ($PROBE_EXIT_MS, else 1.5 s), so a started
// program needs no clicks.
#include <dlfcn.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

extern "C" __attribute__((visibility("default"))) void gtk_module_init(int*, char***) {
  Dl_info info{};
  dladdr(reinterpret_cast<void*>(&gtk_module_init), &info);
  if (const char* out = std::getenv("PROBE_OUT"))
    std::ofstream(out, std::ios::app) << (info.dli_fname ? info.dli_fname : "?") << "\n";
  const char* wait = std::getenv("PROBE_EXIT_MS");
  const int milliseconds = wait ? std::atoi(wait) : 1500;
  std::thread([milliseconds] {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    _exit(0);
  }).detach();
}
