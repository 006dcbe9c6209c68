#include "CRenameDialog.h"

#include "CDataExchange.h"
#include "CompanionGroups.h"
#include "ExtensionMode.h"
#include "GroupMoveReport.h"
#include "KeyState.h"
#include "Messages.h"
#include "MoveFile.h"
#include "MoveMessages.h"
#include "MoveReport.h"
#include "NewName.h"
#include "TextForms.h"
#include "resource.h"

#include <cstdio>

// The caller sets the rule and the position before the dialog runs; these
// only keep a dialog that is run unfilled from reading garbage.
CRenameDialog::CRenameDialog(CWnd* parent)
    : CDialog(IDD_RENAME_DIALOG, parent), m_extMode(EXT_KEEP), m_sequence(1), m_autoNumber(FALSE)
{
}

CRenameDialog::~CRenameDialog() = default;

const MessageMap* CRenameDialog::GetMessageMap() const
{
    static const MessageMap map{
        CDialog::GetThisMessageMap(),
        {
            ON_EN_CHANGE(IDC_INPUT_NAME, &CRenameDialog::OnNameFieldChanged),
            ON_BN_CLICKED(IDC_AUTO_NUMBER, &CRenameDialog::OnNameFieldChanged),
            ON_BN_CLICKED(IDC_REENTER_OLD_NAME, &CRenameDialog::OnReenterOldName),
            ON_EN_CHANGE(IDC_EXTENSION, &CRenameDialog::OnNameFieldChanged),
            ON_BN_CLICKED(IDC_EXT_UNIFY, &CRenameDialog::OnExtUnify),
            ON_BN_CLICKED(IDC_EXT_KEEP, &CRenameDialog::OnExtKeep),
            ON_BN_CLICKED(IDC_EXT_NONE, &CRenameDialog::OnExtNone),
            ON_BN_CLICKED(IDOK, &CRenameDialog::OnOK),
        }};
    return &map;
}

void CRenameDialog::DoDataExchange(CDataExchange* pDX)
{
    DDX_Control(pDX, IDC_AUTO_NUMBER, m_autoNumberButton);
    DDX_Text(pDX, IDC_OLD_NAME, m_oldName);
    DDX_Text(pDX, IDC_INPUT_NAME, m_inputName);
    DDX_Text(pDX, IDC_EXTENSION, m_extension);
    DDX_Check(pDX, IDC_AUTO_NUMBER, m_autoNumber);
    DDX_Text(pDX, IDC_NEW_NAME, m_newName);
}

BOOL CRenameDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (m_preview)
        m_preview->ShowIn(*this);
    UpdateData(TRUE);

    switch (m_extMode) {
    case EXT_NONE:
        GetDlgItem(IDC_EXT_NONE)->SendMessage(BM_SETCHECK, BST_CHECKED, 0);
        break;
    case EXT_UNIFY:
        GetDlgItem(IDC_EXT_UNIFY)->SendMessage(BM_SETCHECK, BST_CHECKED, 0);
        GetDlgItem(IDC_EXTENSION)->EnableWindow(TRUE);
        break;
    case EXT_KEEP:
        GetDlgItem(IDC_EXT_KEEP)->SendMessage(BM_SETCHECK, BST_CHECKED, 0);
        break;
    }
    m_autoNumberButton.SetCheck(m_autoNumber);

    UpdateNewName();
    UpdateData(FALSE);

    // Only a Shift held down right now counts: one pressed earlier, say for a
    // capital letter in the previous rename, must not fill the name.
    if (GetAsyncKeyState(VK_SHIFT) & KEY_STATE_DOWN)
        OnReenterOldName();
    return TRUE;
}

// The numbering comes from the check box itself, asked at this moment.
NewNameInputs CRenameDialog::Inputs()
{
    NewNameInputs in;
    in.numbering = m_autoNumberButton.GetCheck() == BST_CHECKED;
    in.sequence = m_sequence;
    in.typedName = m_inputName;
    in.extMode = m_extMode;
    in.extension = m_extension;
    in.oldName = m_oldName;
    return in;
}

void CRenameDialog::UpdateNewName()
{
    UpdateData(TRUE);
    m_newName = ComposeNewName(Inputs());
    UpdateData(FALSE);  // writes only the new-name field: the others already agree
}

void CRenameDialog::OnNameFieldChanged()
{
    UpdateNewName();
}

// The old name as the person would type it: a Shift_JIS or EUC-JP name
// comes back as UTF-8, so confirming gives the file a proper name; an
// undecodable byte comes back as U+FFFD, which confirming refuses.
void CRenameDialog::OnReenterOldName()
{
    m_inputName = ShownForm(m_oldName);
    UpdateData(FALSE);
    UpdateNewName();
}

void CRenameDialog::OnExtUnify()
{
    m_extMode = EXT_UNIFY;
    GetDlgItem(IDC_EXTENSION)->EnableWindow(TRUE);
    UpdateNewName();
}

// A disabled extension field keeps its text, so choosing unify again uses it again.
void CRenameDialog::OnExtKeep()
{
    m_extMode = EXT_KEEP;
    GetDlgItem(IDC_EXTENSION)->EnableWindow(FALSE);
    UpdateNewName();
}

void CRenameDialog::OnExtNone()
{
    m_extMode = EXT_NONE;
    GetDlgItem(IDC_EXTENSION)->EnableWindow(FALSE);
    UpdateNewName();
}

void CRenameDialog::OnOK()
{
    UpdateData(TRUE);
    if (m_inputName.IsEmpty())
        return;
    // Composed once more, so the name moved to is the one the fields give now.
    UpdateNewName();

    // U+FFFD in a composed name stands for bytes that could not be shown
    // (the old name re-entered): moving to it would lose them for good. The
    // person types the lost characters instead.
    if (HoldsReplacementCharacter(m_newName.Bytes())) {
        MessageBox(kMsgCannotRename);
        return;
    }
    if (!m_companions.empty()) {
        MoveWithCompanions();
        return;
    }
    const MoveResult moved = MoveFileIn(m_folder, m_oldName, m_newName, m_oldFile);
    if (moved.error == MoveError::SavedUnderFreeName) {
        std::fprintf(stderr, "%s\n", MoveFailureLine(m_folder, m_oldName, m_newName, moved).c_str());
        MessageBox(SavedUnderFreeNameMessage(m_newName, moved.landedAs));
        // The file has a new name all the same, the one the list must show.
        m_newName = moved.landedAs;
        m_movedFile = moved.moved;
        EndDialog(IDOK);
        return;
    }
    if (!moved.ok()) {
        // The cause goes where a person's report can carry it; the message
        // only says what a person can act on.
        std::fprintf(stderr, "%s\n", MoveFailureLine(m_folder, m_oldName, m_newName, moved).c_str());
        // Stays open with every field as it was, for another try or Cancel.
        MessageBox(MoveFailureMessage(moved.error, MoveKind::Rename));
        return;
    }
    m_movedFile = moved.moved;
    CDialog::OnOK();
}

// The companions take the composition without its extension, each adding
// its own suffix, whatever the extension rule makes of the file's.
void CRenameDialog::MoveWithCompanions()
{
    NewNameInputs in = Inputs();
    in.extMode = EXT_NONE;
    const CString base = ComposeNewName(in);
    std::vector<GroupMember> members{{m_oldName, m_newName, m_oldFile}};
    for (GroupMember& companion : m_companions) {
        companion.to = CompanionNewName(base, companion.from, m_stemLength);
        members.push_back(companion);
    }
    const GroupMoveResult moved = MoveGroupIn(m_folder, members);
    if (!moved.ok()) {
        ReportGroupFailure(m_folder, members, moved);
        MessageBox(GroupFailureMessage(moved.failure.error, MoveKind::Rename));
        return;
    }
    m_movedFile = moved.moved.front();
    m_movedCompanions.assign(moved.moved.begin() + 1, moved.moved.end());
    m_newStem = base.Bytes().size();
    CDialog::OnOK();
}
