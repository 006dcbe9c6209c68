#pragma once
// The main window: the settings, the file list and every command. Each
// handler reads as the steps of its command; the work they share lives in
// units of its own: ListFiller (every way the list is filled), DirectoryScan,
// ListOrder (TimeSort and the shooting-time order), HistoryStep (undo and
// redo) and GivenPaths (a drop, the command line).

#include "CDialog.h"
#include "CListBox.h"
#include "CPreview.h"
#include "CString.h"
#include "CompanionIndex.h"
#include "DroppedData.h"
#include "EntryIdentities.h"
#include "FolderHandle.h"
#include "HistoryStep.h"
#include "OpenPlan.h"
#include "ShotTimeJob.h"
#include "Win32Types.h"

#include <vector>

class CRenameDialog;

class CMainDialog : public CDialog {
public:
    explicit CMainDialog(CWnd* parent = nullptr);
    ~CMainDialog() override;

    const MessageMap* GetMessageMap() const override;
    BOOL OnInitDialog() override;

    int m_extMode;  // an ExtensionMode; set by OnInitDialog
    CListBox m_fileList;
    // The folder the list's entries are in, by its path and identity: every
    // operation on an entry works inside it, whatever the directory field
    // says by then, and is refused once its path leads to another folder or
    // to none. Nothing holds it open between operations. The scan, the
    // folder browser and the file picker set it with the entries; Clear
    // forgets it.
    FolderHandle m_listFolder;
    // The file each entry stood for when it was listed: a rename moves that
    // file or nothing.
    EntryIdentities m_listedFiles;
    CString m_directory;
    CString m_extension;
    BOOL m_autoNumber;
    HICON m_hIcon;
    CPreview m_preview;  // off at the start of every run
    // The renames of this run, for Ctrl+Z and Ctrl+Y, each with the folder it
    // happened in and the file it moved.
    HistoryStep::History m_history;
    // How the shooting-time order reads a file's time; the headers by default.
    ShotTimeJob::Reader m_readShotTime;
    // What the command line named, opened once the window is up.
    OpenPlan m_startPlan;
    // 表示 > 関連ファイルも一緒に変更: off at every start. On, each entry is a
    // photo's primary file and m_companions knows the files that go with it.
    bool m_companionsOn = false;
    CompanionIndex m_companions;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    void OnSysCommand(UINT nID, LPARAM lParam);
    void OnPaint();
    HCURSOR OnQueryDragIcon();

    void OnAddAllFiles();
    void OnFileAddAll();
    void OnSelectFiles();
    void OnFileSelectAdd();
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
    void OnViewPreview();
    void CheckPreviewItem();
    void OnViewCompanions();
    void OnDropFiles(HDROP hDropInfo);
    void OnDropQuery(HDROP hDropInfo, DropVerdict* verdict);
    void OnOpenGivenPaths();
    void OnEditUndo();
    void OnEditRedo();
    void OnShotTimeSort();
    void UpdateEditMenu();

private:
    // The scan; false when nothing was listed (a message said why).
    BOOL ScanDirectory();
    // Files of directory merged into the list as the file picker merges them;
    // listed, where given, tells what the names stood for when read.
    void MergeFiles(const CString& directory, const std::vector<CString>& names,
                    const ListedFiles* listed = nullptr);
    void TakeHistoryStep(StepDirection direction);
    // With companions on: the list's entries become the primaries of the
    // groups among them (after a fill), or every member again (before a
    // merge, which must see them all, and when the mode goes off).
    void GroupList();
    void SpreadList();
    std::vector<CString> ListEntries() const;
    // The list holds names instead; the entry that was selected stays so
    // where it is still listed, else its primary's.
    void ShowEntries(const std::vector<CString>& names);
    // The rename dialog's companions for the entry, by their listed files.
    void GiveCompanions(const CString& entry, CRenameDialog& dialog) const;
    // After the dialog moved them: the index and the files follow.
    void FollowCompanions(const CString& oldName, const CRenameDialog& dialog, HistoryStep::Step& step);
    void OpenGiven(const OpenPlan& plan);
    void OpenGivenFolder(const CString& folder);
    void MergeGivenFiles(const OpenPlan& plan);
};
