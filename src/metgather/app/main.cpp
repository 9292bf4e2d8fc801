#include "CMetgatherApp.h"

int main(int argc, char** argv) {
  CMetgatherApp app;
  return gui::RunApplication(app, argc, argv);
}
