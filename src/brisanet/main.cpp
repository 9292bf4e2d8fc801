#include "CBrisanetApp.h"

CBrisanetApp theApp;

int main(int argc, char** argv) { return gui::RunApplication(theApp, argc, argv); }
