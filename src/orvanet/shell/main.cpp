#include "COrvanetApp.h"

COrvanetApp theApp;

int main(int argc, char** argv) { return gui::RunApplication(theApp, argc, argv); }
