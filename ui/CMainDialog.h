#pragma once
// The main window: the settings, the file list and every command.

#include "CDialog.h"
#include "CListBox.h"
#include "CPreviewWindow.h"
#include "CString.h"
#include "FolderHandle.h"
#include "Win32Types.h"

class CMainDialog : public CDialog {
public:
    explicit CMainDialog(CWnd* parent = nullptr);

    const MessageMap* GetMessageMap() const override;
    BOOL OnInitDialog() override;

    int m_extMode;  // an ExtensionMode; set by OnInitDialog
    CListBox m_fileList;
    // The folder the list's entries are in, held open: every operation on an
    // entry works inside it, whatever the directory field says by then or
    // whatever has since taken its path. The scan, the folder browser and
    // the file picker set it with the entries; Clear lets it go.
    FolderHandle m_listFolder;
    CString m_directory;
    CString m_extension;
    BOOL m_autoNumber;
    HICON m_hIcon;
    CPreviewWindow m_preview;  // closed at the start of every run

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    void OnSysCommand(UINT nID, LPARAM lParam);
    void OnPaint();
    HCURSOR OnQueryDragIcon();

    void OnAddAllFiles();
    void OnFileAddAll();
    void OnSelectFiles();
    void OnFileSelectAdd();
    void TakeFolder(FolderHandle&& folder);
    void OnBrowse();
    void OnTimeSort();
    void OnExtNone();
    void OnExtKeep();
    void OnExtUnify();
    void OnClearList();
    void OnFileListSetFocus();
    void OnRename();
    void OnFileListDblClk();
    void OnAbout();
    void OnIgnoreFocusChange();
    void OnViewPreview();
    void CheckPreviewItem();
};
