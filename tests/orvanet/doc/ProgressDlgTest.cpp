// The progress dialog of the load calculations, without a window system.
#include <gtest/gtest.h>

#include "CProgressDlg.h"

namespace {

TEST(ProgressDlg, ShowsTheRangeAndPositionsAndHidesAtTheEnd) {
    CProgressDlg dlg;
    CLoadProgress& progress = dlg;
    progress.BeginProgress(11);
    progress.SetProgressTitle("3 - 会議室");
    progress.SetProgressPos(7);
    int lower = -1, upper = -1;
    dlg.m_Progress.GetRange(lower, upper);
    EXPECT_EQ(lower, 0);
    EXPECT_EQ(upper, 11);
    EXPECT_EQ(dlg.m_Progress.GetPos(), 7);
    EXPECT_TRUE(dlg.IsWindowVisible());
    EXPECT_EQ(dlg.GetWindowText(), "3 - 会議室");
    EXPECT_EQ(dlg.GetDlgItem(CProgressDlg::IDC_PROGRESS), &dlg.m_Progress);
    progress.EndProgress();
    EXPECT_EQ(dlg.m_Progress.GetPos(), 0);
    EXPECT_FALSE(dlg.IsWindowVisible());
    // The next calculation shows the same dialog again.
    progress.BeginProgress(11);
    EXPECT_TRUE(dlg.IsWindowVisible());
    EXPECT_EQ(dlg.m_Progress.GetPos(), 0);
}

}  // namespace
