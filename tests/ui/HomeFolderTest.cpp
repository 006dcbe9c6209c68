// "~" at the start of the directory field is the home folder for the scan and
// for the renames in the folder listed; the field keeps what was typed.

#include "MainDialogFixture.h"

#include "resource.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

class HomeFolderTest : public MainDialogTest {
protected:
    void SetUp() override
    {
        MainDialogTest::SetUp();
        if (const char* home = std::getenv("HOME"))
            m_home = home;
        setenv("HOME", m_dir.c_str(), 1);
        MakeDirectory("写真");
        MakeFile("写真/a.jpg");
        MakeFile("写真/b.jpg");
    }
    void TearDown() override
    {
        if (m_home)
            setenv("HOME", m_home->c_str(), 1);
        else
            unsetenv("HOME");
        MainDialogTest::TearDown();
    }

    std::optional<std::string> m_home;
};

TEST_F(HomeFolderTest, ScanAndRenameInTheHomeFolderTheFieldShowingTheTilde)
{
    Run([&] {
        ReplaceText(IDC_DIRECTORY, QStringLiteral("~/写真"));
        Click(IDC_ADD_ALL_FILES);
        EXPECT_EQ(Entries(), (std::vector<std::string>{"a.jpg", "b.jpg"}));
        EXPECT_EQ(TextOf(IDC_DIRECTORY), QStringLiteral("~/写真"));
        scripted_modal::Expect([](const ScriptedRun& run) {
            TypeText(WindowOf(run), QStringLiteral("new"));
            PressKey(WindowOf(run), Qt::Key_Return);
        });
        PressKey(dlg, Qt::Key_Return);
        EXPECT_TRUE(m_folder.Exists("写真/new.jpg"));
        EXPECT_FALSE(m_folder.Exists("写真/a.jpg"));
    });
}

}  // namespace
