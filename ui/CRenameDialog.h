#pragma once
// The dialog in which one file is renamed: it shows the old name, composes
// the new one live and moves the file on confirmation.

#include "CButton.h"
#include "CDialog.h"
#include "CPreview.h"
#include "CString.h"
#include "FileIdentity.h"
#include "FolderHandle.h"
#include "MoveGroup.h"
#include "NewName.h"
#include "Win32Types.h"

#include <cstddef>
#include <optional>
#include <vector>

class CRenameDialog : public CDialog {
public:
    explicit CRenameDialog(CWnd* parent = nullptr);
    ~CRenameDialog() override;

    const MessageMap* GetMessageMap() const override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    // Copies of the caller's values; nothing here goes back to the caller but
    // m_newName and m_movedFile after IDOK.
    int m_extMode;  // an ExtensionMode
    FolderHandle m_folder;  // the folder the old name is in
    // The file the old name stood for when it was listed; only that file is
    // moved. Unset, whatever has the old name is.
    std::optional<FileIdentity> m_oldFile;
    // After IDOK: the file under m_newName, which is the name it has now
    // (another than the one composed when a change of case failed half way).
    FileIdentity m_movedFile;
    int m_sequence;  // the entry's 1-based position in the file list
    CButton m_autoNumberButton;
    CString m_oldName;
    CString m_inputName;
    CString m_extension;
    BOOL m_autoNumber;
    CString m_newName;
    // The preview, whose pane this dialog shows while it is on; none by default.
    CPreview* m_preview = nullptr;
    // A photo's other files, each by its listed name and the file it stood
    // for (to is unused): moved with the old name's file, all or none, each
    // keeping what follows the first m_stemLength bytes of its name. After
    // IDOK, to is each one's new name and m_movedCompanions the files there;
    // m_newStem is the stem the new names share.
    std::vector<GroupMember> m_companions;
    std::size_t m_stemLength = 0;
    std::vector<FileIdentity> m_movedCompanions;
    std::size_t m_newStem = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    // The fields as the composition reads them, the check box asked now.
    NewNameInputs Inputs();
    void UpdateNewName();
    // OnOK for a file with companions.
    void MoveWithCompanions();
    void OnNameFieldChanged();
    void OnReenterOldName();
    void OnExtUnify();
    void OnExtKeep();
    void OnExtNone();
};
