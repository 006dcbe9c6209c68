// The main window as it opens, before the user has done anything.

#include "MainDialogFixture.h"

#include "CMenu.h"
#include "ExtensionMode.h"
#include "resource.h"

#include <QWidget>

namespace {

// Turns a flag into "yes" or "no", so that boolean states compare as strings in the same table as
// text and numbers, and a failure prints readable words.
std::string Yes(bool value)
{
    return value ? "yes" : "no";
}

TEST_F(MainDialogTest, OpensInTheStartState)
{
    Run([&] {
        struct Row {
            const char* label;
            std::string actual;
            std::string expected;
        };
        // Each reading is taken once, when the array is built inside the Run callback; numbers go
        // through std::to_string, so every row compares as a pair of strings.
        const Row rows[] = {
            {"directory field 1004 text", TextOf(IDC_DIRECTORY).toStdString(), ""},
            {"directory field 1004 enabled", Yes(Control(IDC_DIRECTORY)->isEnabled()), "yes"},
            {"extension field 1002 text", TextOf(IDC_EXTENSION).toStdString(), ""},
            {"extension field 1002 enabled", Yes(Control(IDC_EXTENSION)->isEnabled()), "no"},
            {"check box 1003 checked", Yes(IsChecked(IDC_AUTO_NUMBER)), "no"},
            {"radio 1022 checked", Yes(IsChecked(IDC_EXT_KEEP)), "yes"},
            {"radio 1023 checked", Yes(IsChecked(IDC_EXT_UNIFY)), "no"},
            {"radio 1024 checked", Yes(IsChecked(IDC_EXT_NONE)), "no"},
            {"list entries", std::to_string(dlg.m_fileList.GetCount()), "0"},
            {"list selection", std::to_string(dlg.m_fileList.GetCurSel()), "-1"},
            {"list view selection", std::to_string(ViewSelection()), "-1"},
            {"focused control", std::to_string(FocusedControl(dlg)), std::to_string(IDC_SELECT_FILES)},
            {"window title", WidgetOf(dlg)->windowTitle().toStdString(), "Sorabun"},
            {"m_extMode", std::to_string(dlg.m_extMode), std::to_string(EXT_KEEP)},
            {"m_directory", dlg.m_directory.Bytes(), ""},
            {"m_extension", dlg.m_extension.Bytes(), ""},
            {"m_autoNumber", std::to_string(dlg.m_autoNumber), "0"},
        };
        for (const Row& row : rows) {
            // Adds the row's label to any failure reported in this pass of the loop, and EXPECT_EQ
            // lets the loop go on, so every differing reading is named.
            SCOPED_TRACE(row.label);
            EXPECT_EQ(row.actual, row.expected);
        }
    });
}

TEST_F(MainDialogTest, SystemMenuEndsWithTheAboutItem)
{
    Run([&] {
        // FALSE asks for the system menu as it now stands rather than a reset of it.
        const std::vector<CMenu::Item>& items = dlg.GetSystemMenu(FALSE)->Items();
        // ASSERT ends the test here unless there are exactly two items, so items[1] below is never
        // read out of range.
        ASSERT_EQ(items.size(), 2u);
        // Only the separator bit of the first item is tested, so any other flags it carries pass;
        // the second item's flags must equal MF_STRING exactly.
        EXPECT_EQ(items[0].flags & MF_SEPARATOR, MF_SEPARATOR);
        EXPECT_EQ(items[1].flags, MF_STRING);
        EXPECT_EQ(items[1].id, static_cast<UINT>(IDM_ABOUTBOX));
        EXPECT_EQ(items[1].text, CString(u8"ﾊﾞｰｼﾞｮﾝ情報(Sorabun) (&A)..."));
    });
}

}  // namespace
