// The main window's check box through DDX_Check: members 0, 1 and 2 are
// written as they are, anything else as 0, and the state reads back.

#include "MainDialogFixture.h"

#include "resource.h"

#include <QCheckBox>

#include <climits>

namespace {

TEST_F(MainDialogTest, CheckExchangeWritesZeroToTwoAndAnythingElseAsZero)
{
    struct Row {
        const char* label;
        BOOL member;
        Qt::CheckState shown;
        BOOL readBack;
    };
    const Row rows[] = {
        {"0 clears", 0, Qt::Unchecked, 0},
        {"1 checks", 1, Qt::Checked, 1},
        {"2 is the third state", 2, Qt::PartiallyChecked, 2},
        {"3 clears", 3, Qt::Unchecked, 0},
        {"-1 clears", -1, Qt::Unchecked, 0},
        {"the largest value clears", INT_MAX, Qt::Unchecked, 0},
    };
    Run([&] {
        auto* box = qobject_cast<QCheckBox*>(Control(IDC_AUTO_NUMBER));
        ASSERT_NE(box, nullptr);
        for (const Row& row : rows) {
            SCOPED_TRACE(row.label);
            // Another state first, so the write must change it.
            const int before = row.shown == Qt::Checked ? BST_UNCHECKED : BST_CHECKED;
            dlg.GetDlgItem(IDC_AUTO_NUMBER)->SendMessage(BM_SETCHECK, before, 0);
            dlg.m_autoNumber = row.member;
            dlg.UpdateData(FALSE);
            EXPECT_EQ(box->checkState(), row.shown);
            dlg.UpdateData(TRUE);
            EXPECT_EQ(dlg.m_autoNumber, row.readBack);
        }
    });
}

}  // namespace
