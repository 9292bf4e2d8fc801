#pragma once
// For window tests of dialogs that read the data the build ships: a home folder of the test's
// own, and the shipped data installed and made the current folder, as at a new user's first start.
#include <gtest/gtest.h>

#include "DataFolder.h"
#include "Folders.h"
#include "ScopedHome.h"
#include "ScriptedPorts.h"
#include "WindowSystem.h"

template <class Param>
class ShippedDataDialogTest : public ::testing::TestWithParam<Param> {
protected:
  void SetUp() override {
    if (!gui::EnsureWindowSystem()) GTEST_SKIP() << "no display";
    // The data the build ships, whatever folder an earlier test made stand for it.
    platform::SetShippedDataFolder(CString());
    ASSERT_TRUE(platform::SetCurrentFolder(platform::InstallShippedData()));
  }
  TempFolder home;
  ScopedHome scopedHome{home.Path()};
};
