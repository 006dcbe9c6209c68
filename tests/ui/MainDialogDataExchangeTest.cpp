// The main window's check box 自動連番 and its member through UpdateData:
// what the member says is shown, and what the person sets is read back.

#include "MainDialogFixture.h"

#include "UiTest.h"
#include "resource.h"

#include <QCheckBox>

namespace {

TEST_F(MainDialogTest, AutoNumberBoxAndItsMemberFollowEachOther)
{
    Run([&] {
        auto* box = qobject_cast<QCheckBox*>(Control(IDC_AUTO_NUMBER));
        ASSERT_NE(box, nullptr);
        const struct {
            const char* label;
            BOOL member;
            Qt::CheckState shown;
        } written[] = {
            {"written ticked", TRUE, Qt::Checked},
            {"written clear", FALSE, Qt::Unchecked},
        };
        for (const auto& row : written) {
            SCOPED_TRACE(row.label);
            // The other state first, so the write must change it.
            box->setCheckState(row.shown == Qt::Checked ? Qt::Unchecked : Qt::Checked);
            dlg.m_autoNumber = row.member;
            dlg.UpdateData(FALSE);
            EXPECT_EQ(box->checkState(), row.shown);
        }

        // Space on the focused box, as a person ticks it, and again.
        TabTo(IDC_AUTO_NUMBER);
        for (const BOOL expected : {TRUE, FALSE}) {
            SCOPED_TRACE(expected ? "ticked with Space" : "cleared with Space");
            PressKey(dlg, Qt::Key_Space);
            dlg.UpdateData(TRUE);
            EXPECT_EQ(dlg.m_autoNumber, expected);
        }
    });
}

}  // namespace
