#include "CMainDialog.h"

#include "AttributeFilter.h"
#include "BrowseForFolder.h"
#include "CAboutDialog.h"
#include "CDataExchange.h"
#include "CMenu.h"
#include "CPaintDC.h"
#include "CRenameDialog.h"
#include "CWinApp.h"
#include "DirectoryText.h"
#include "ExtensionMode.h"
#include "FileFinder.h"
#include "FileOpenDialog.h"
#include "CShotTimeProgressDialog.h"
#include "IconPlacement.h"
#include "LoadString.h"
#include "Messages.h"
#include "MoveFile.h"
#include "MoveMessages.h"
#include "MoveReport.h"
#include "OpenFileResult.h"
#include "ShotTimeReader.h"
#include "TimeSortList.h"
#include "UriList.h"
#include "resource.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <utility>

namespace {

// File names are case-sensitive here: only an entry equal byte for byte
// counts as listed, so a.txt is added beside a.txt.bak and A.TXT beside a.txt.
bool IsListed(const CListBox& list, const CString& name)
{
    CString entry;
    const int count = list.GetCount();
    for (int i = 0; i < count; ++i) {
        list.GetText(i, entry);
        if (entry == name)
            return true;
    }
    return false;
}

// Tells why a move of undo or redo did not go as asked: the cause on
// standard error, the message in the window.
void ReportStepMove(CWnd& window, const CMainDialog::Step& step, const CString& from, const CString& to,
                    const MoveResult& moved, MoveKind kind)
{
    std::fprintf(stderr, "%s\n", MoveFailureLine(step.folder, from, to, moved).c_str());
    if (moved.error == MoveError::SavedUnderFreeName)
        window.MessageBox(SavedUnderFreeNameMessage(to, moved.landedAs));
    else
        window.MessageBox(MoveFailureMessage(moved.error, kind));
}

// Below this a shooting-time order ends before anyone would notice a wait.
constexpr std::chrono::milliseconds kProgressDelay{500};

// The message that refuses paths given from outside; nullptr for a plan that
// is taken, or for nothing given, which has nothing to refuse.
const char8_t* RefusalOf(OpenAction action)
{
    switch (action) {
    case OpenAction::Nothing:
    case OpenAction::Folder:
    case OpenAction::Files:
        return nullptr;
    case OpenAction::NotLocal:
        return kMsgNotLocal;
    case OpenAction::Missing:
        return kMsgGivenNotFound;
    case OpenAction::SeveralFolders:
        return kMsgSeveralFolders;
    case OpenAction::FilesAndFolders:
        return kMsgFilesAndFolders;
    case OpenAction::FilesOfSeveralFolders:
        return kMsgFilesOfSeveralFolders;
    case OpenAction::UnusableFolder:
        return kMsgUnusableFolder;
    }
    return nullptr;
}

OpenPlan PlanDrop(const DroppedData& data)
{
    std::vector<GivenPath> given;
    for (const UriListEntry& entry : ParseUriList(data.uriList))
        given.push_back({entry.path, entry.local});
    return PlanOpening(given);
}

}  // namespace

CMainDialog::CMainDialog(CWnd* parent)
    : CDialog(IDD_MAIN_DIALOG, parent),
      m_autoNumber(FALSE),
      m_hIcon(AfxGetApp()->LoadIcon(IDR_MAINFRAME)),
      m_readShotTime(ReadShotTime)
{
}

const MessageMap* CMainDialog::GetMessageMap() const
{
    static const MessageMap map{
        CDialog::GetThisMessageMap(),
        {
            ON_WM_SYSCOMMAND(&CMainDialog::OnSysCommand),
            ON_WM_PAINT(&CMainDialog::OnPaint),
            ON_WM_QUERYDRAGICON(&CMainDialog::OnQueryDragIcon),
            ON_BN_CLICKED(IDC_ADD_ALL_FILES, &CMainDialog::OnAddAllFiles),
            ON_COMMAND(ID_FILE_ADD_ALL, &CMainDialog::OnFileAddAll),
            ON_BN_CLICKED(IDC_SELECT_FILES, &CMainDialog::OnSelectFiles),
            ON_COMMAND(ID_FILE_SELECT_ADD, &CMainDialog::OnFileSelectAdd),
            ON_BN_CLICKED(IDC_BROWSE, &CMainDialog::OnBrowse),
            ON_BN_CLICKED(IDC_TIME_SORT, &CMainDialog::OnTimeSort),
            ON_LBN_SETFOCUS(IDC_FILE_LIST, &CMainDialog::OnFileListSetFocus),
            ON_BN_CLICKED(IDC_RENAME, &CMainDialog::OnRename),
            ON_LBN_DBLCLK(IDC_FILE_LIST, &CMainDialog::OnFileListDblClk),
            ON_BN_CLICKED(IDC_CLEAR_LIST, &CMainDialog::OnClearList),
            ON_BN_CLICKED(IDC_EXT_NONE, &CMainDialog::OnExtNone),
            ON_BN_CLICKED(IDC_EXT_KEEP, &CMainDialog::OnExtKeep),
            ON_BN_CLICKED(IDC_EXT_UNIFY, &CMainDialog::OnExtUnify),
            ON_COMMAND(ID_FILE_CLOSE_WINDOW, &CMainDialog::OnCancel),
            ON_COMMAND(ID_HELP_VERSION, &CMainDialog::OnAbout),
            ON_COMMAND(ID_EDIT_UNDO, &CMainDialog::OnEditUndo),
            ON_COMMAND(ID_EDIT_REDO, &CMainDialog::OnEditRedo),
            ON_COMMAND(ID_VIEW_SHOT_TIME_SORT, &CMainDialog::OnShotTimeSort),
            ON_WM_DROPFILES(&CMainDialog::OnDropFiles),
            ON_WM_DROPQUERY(&CMainDialog::OnDropQuery),
            ON_COMMAND(ID_OPEN_GIVEN_PATHS, &CMainDialog::OnOpenGivenPaths),
            ON_COMMAND(ID_VIEW_PREVIEW, &CMainDialog::OnViewPreview),
        }};
    return &map;
}

void CMainDialog::DoDataExchange(CDataExchange* pDX)
{
    DDX_Control(pDX, IDC_FILE_LIST, m_fileList);
    DDX_Text(pDX, IDC_DIRECTORY, m_directory);
    DDX_Text(pDX, IDC_EXTENSION, m_extension);
    DDX_Check(pDX, IDC_AUTO_NUMBER, m_autoNumber);
}

BOOL CMainDialog::OnInitDialog()
{
    CDialog::OnInitDialog();

    if (CMenu* sysMenu = GetSystemMenu(FALSE)) {
        CString aboutMenu;
        LoadString(aboutMenu, IDS_ABOUTBOX);
        if (!aboutMenu.IsEmpty()) {
            sysMenu->AppendMenu(MF_SEPARATOR);
            sysMenu->AppendMenu(MF_STRING, IDM_ABOUTBOX, aboutMenu);
        }
    }

    SetIcon(m_hIcon, TRUE);
    SetIcon(m_hIcon, FALSE);

    m_extMode = EXT_KEEP;
    GetDlgItem(IDC_EXT_KEEP)->SendMessage(BM_SETCHECK, BST_CHECKED, 0);
    UpdateEditMenu();

    // The preview shows the selected entry, in the folder the rename takes it from.
    m_preview.TurnOff();
    m_preview.Follow(m_fileList, [this]() -> const FolderHandle& { return m_listFolder; });
    m_preview.ShowIn(*this);

    DragAcceptFiles(TRUE);
    if (m_startPlan.action != OpenAction::Nothing)
        PostMessage(WM_COMMAND, ID_OPEN_GIVEN_PATHS);
    return TRUE;
}

void CMainDialog::OnSysCommand(UINT nID, LPARAM lParam)
{
    if ((nID & 0xFFF0) == IDM_ABOUTBOX) {
        CAboutDialog dlgAbout;
        dlgAbout.DoModal();
        return;
    }
    Default();
}

void CMainDialog::OnPaint()
{
    if (!IsIconic()) {
        CDialog::OnPaint();
        return;
    }
    // Part of the window's interface: minimised, its client shows the icon
    // centred, for a desktop that draws a minimised client (Linux ones seldom do).
    CPaintDC dc(this);
    SendMessage(WM_ICONERASEBKGND, dc.GetSafeHdc(), 0);
    CRect rect;
    GetClientRect(&rect);
    const IconOrigin origin =
        CentredIconOrigin(rect.Width(), rect.Height(), GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON));
    dc.DrawIcon(origin.x, origin.y, m_hIcon);
}

// Part of the window's interface: the picture a minimised window is dragged
// by, for a desktop that asks (none on Linux does).
HCURSOR CMainDialog::OnQueryDragIcon()
{
    return m_hIcon;
}

void CMainDialog::OnAddAllFiles()
{
    ScanDirectory();
}

BOOL CMainDialog::ScanDirectory()
{
    UpdateData(TRUE);
    if (m_directory.IsEmpty()) {
        MessageBox(kMsgEnterDirectory);
        return FALSE;
    }
    RemoveEnclosingQuotes(m_directory);
    // A lone quote or a pair of them leaves nothing, which would list the root.
    if (m_directory.IsEmpty()) {
        MessageBox(kMsgEnterDirectory);
        return FALSE;
    }
    const CString pattern = SearchBase(m_directory) + CString("*.*");

    // The filter below is all that is read of an entry.
    FileFinder finder(ListingDetail::KindOnly);
    WIN32_FIND_DATAA findData;
    if (!finder.FindFirst(pattern, findData)) {
        MessageBox(kMsgDirectoryNotFound);
        return FALSE;
    }
    m_fileList.ResetContent();
    m_listedFiles.Clear();
    m_listFolder = finder.ListedFolder();
    do {
        if (IsExcludedAttribute(findData.dwFileAttributes))
            continue;
        m_fileList.AddString(findData.cFileName);
        m_listedFiles.Remember(findData.cFileName, findData.identity);
    } while (finder.FindNext(findData));
    finder.Close();

    m_fileList.SetFocus();
    UpdateData(FALSE);
    return TRUE;
}

void CMainDialog::OnFileAddAll()
{
    OnAddAllFiles();
}

// Button 1015 and menu 32772. The chosen directory becomes the directory and
// the list's folder; the list keeps its entries only when the files come from
// the very folder its entries are in, so that it never mixes two folders.
void CMainDialog::OnSelectFiles()
{
    OpenFileRequest request;
    request.owner = this;
    // The member as it stands: text typed into the field since the last
    // exchange does not choose the folder the dialog opens in.
    request.initialDir = m_directory.IsEmpty() ? CString("\\") : m_directory;
    request.title = CString(u8"ファイルを選択");
    request.maxFile = 2048;

    std::string result;
    while (!GetOpenFileName(request, result)) {
        const unsigned error = CommDlgExtendedError();
        if (error == FNERR_BUFFERTOOSMALL) {
            MessageBox(kMsgTooManyFiles);
            continue;
        }
        if (error == FNERR_INVALIDFILENAME) {
            MessageBox(kMsgInvalidFileName);
            continue;
        }
        return;
    }

    const PickedFiles picked = ParseOpenFileResult(result);
    FolderHandle pickedFolder = FolderHandle::Open(picked.directory);
    if (picked.form == PickedForm::SeveralFiles) {
        UpdateData(TRUE);
        TakeFolder(std::move(pickedFolder));
        m_directory = picked.directory;
        for (const CString& name : picked.names) {
            if (!IsListed(m_fileList, name))
                m_fileList.AddString(name);
        }
        RememberFiles(picked.names);
        UpdateData(FALSE);
        return;
    }

    const CString& name = picked.names.front();
    UpdateData(TRUE);
    TakeFolder(std::move(pickedFolder));
    m_directory = picked.directory;
    UpdateData(FALSE);
    UpdateData(TRUE);
    if (!IsListed(m_fileList, name))
        m_fileList.AddString(name);
    RememberFiles({name});
    UpdateData(FALSE);
}

// A folder that cannot be found (gone since it was picked) is no folder the
// list has: the list starts again, and its renames are refused.
void CMainDialog::TakeFolder(FolderHandle&& folder)
{
    if (!m_listFolder.IsSameFolder(folder)) {
        m_fileList.ResetContent();
        m_listedFiles.Clear();
    }
    m_listFolder = std::move(folder);
}

void CMainDialog::RememberFiles(const std::vector<CString>& names)
{
    const OpenedFolder folder = m_listFolder.Reopen();
    FileFinder finder;
    WIN32_FIND_DATAA found;
    for (const CString& name : names) {
        // A name that finds nothing stands for no file, and is never moved.
        m_listedFiles.Remember(name, finder.FindFileIn(folder, name, found) ? found.identity : FileIdentity{});
    }
}

void CMainDialog::OnFileSelectAdd()
{
    OnSelectFiles();
}

// Button 1019: the folder chosen in the browser is listed at once.
void CMainDialog::OnBrowse()
{
    UpdateData(TRUE);
    // Handed over unchanged, quotes included; the scan removes them later.
    const CString initialPath = m_directory.IsEmpty() ? CString("\\") : m_directory;
    CString chosen;
    if (BrowseForFolder(this, initialPath, chosen) != IDOK)
        return;
    m_directory = chosen;
    UpdateData(FALSE);
    OnAddAllFiles();
}

// Button 1025. Every entry is looked up again in the list's folder, and the
// list is rebuilt oldest first with appends, which it does not sort; entries
// whose file is gone drop out. Nothing is selected afterwards.
void CMainDialog::OnTimeSort()
{
    if (!ListFolderStillThere())
        return;
    const OpenedFolder folder = m_listFolder.Reopen();
    const int count = m_fileList.GetCount();
    TimeSortList timeList;
    FileFinder finder;
    WIN32_FIND_DATAA findData;
    CString name;
    for (int i = 0; i < count; ++i) {
        m_fileList.GetText(i, name);
        if (!finder.FindFileIn(folder, name, findData))
            continue;
        timeList.InsertByTime(
            {findData.ftLastWriteTime.dwLowDateTime, findData.ftLastWriteTime.dwHighDateTime, findData.cFileName});
    }

    m_fileList.ResetContent();
    timeList.Rewind();
    for (int inserted = 0; inserted < count; ++inserted) {
        const TimeSortRecord* record = timeList.GetNext();
        if (!record)
            break;
        m_fileList.InsertString(-1, record->fileName);
    }
}

void CMainDialog::OnExtNone()
{
    m_extMode = EXT_NONE;
    GetDlgItem(IDC_EXTENSION)->EnableWindow(FALSE);
}

void CMainDialog::OnExtKeep()
{
    m_extMode = EXT_KEEP;
    GetDlgItem(IDC_EXTENSION)->EnableWindow(FALSE);
}

void CMainDialog::OnExtUnify()
{
    m_extMode = EXT_UNIFY;
    GetDlgItem(IDC_EXTENSION)->EnableWindow(TRUE);
}

void CMainDialog::OnClearList()
{
    m_fileList.ResetContent();
    m_listFolder.Close();
    m_listedFiles.Clear();
    UpdateData(FALSE);  // unread edits go back to the members' values
}

// Runs whenever the list gains the focus from elsewhere, also when the window
// becomes active again after a dialog; the rename command therefore sets its
// own selection after its dialog has closed.
void CMainDialog::OnFileListSetFocus()
{
    m_fileList.SetCurSel(0);
}

// Button 1006, Enter through that default button, and a double click in the
// list. Renames the selected entry's file through the rename dialog and moves
// the selection on, so the next Enter renames the next file.
void CMainDialog::OnRename()
{
    const int index = m_fileList.GetCurSel();
    if (index == CListBox::LB_ERR) {
        MessageBox(kMsgSelectFile);
        return;
    }
    CString oldName;
    m_fileList.GetText(index, oldName);

    CRenameDialog dlgRename;
    UpdateData(TRUE);
    // Copies: what the user changes in the dialog is for this one file.
    dlgRename.m_oldName = oldName;
    dlgRename.m_extension = m_extension;
    dlgRename.m_extMode = m_extMode;
    dlgRename.m_autoNumber = m_autoNumber;
    // The file the list shows, in its own folder: the field may name another
    // by now; a folder moved or replaced under its path since, or another
    // entry put under the name, is refused rather than renamed.
    dlgRename.m_folder = m_listFolder;
    dlgRename.m_oldFile = m_listedFiles.Find(oldName);
    dlgRename.m_sequence = index + 1;
    dlgRename.m_preview = &m_preview;

    if (dlgRename.DoModal() == IDOK) {
        // In place, unsorted: the list stays in the order being worked through.
        m_fileList.DeleteString(index);
        m_fileList.InsertString(index, dlgRename.m_newName);
        m_listedFiles.Remember(dlgRename.m_newName, dlgRename.m_movedFile);
        m_history.Record({m_listFolder, dlgRename.m_movedFile, oldName, dlgRename.m_newName, index});
        UpdateEditMenu();
        // The list's focus handler selected entry 0 as the focus came back to
        // it when the dialog closed; this selection comes after and stays.
        if (m_fileList.SetCurSel(index + 1) == CListBox::LB_ERR)
            m_fileList.SetCurSel(0);
    }
    UpdateData(FALSE);
}

void CMainDialog::OnFileListDblClk()
{
    OnRename();
}

void CMainDialog::OnAbout()
{
    CAboutDialog dlgAbout;
    dlgAbout.DoModal();
}

// Menu 32775 and F3, here and in the rename dialog: both windows show their
// pane, or neither does. The panes follow the list's selection, which is the
// rename dialog's file while that is open.
void CMainDialog::OnViewPreview()
{
    if (m_preview.IsOn())
        m_preview.TurnOff();
    else
        m_preview.TurnOn();
    CheckPreviewItem();
}

void CMainDialog::CheckPreviewItem()
{
    if (CMenu* menu = GetMenu())
        menu->CheckMenuItem(ID_VIEW_PREVIEW, MF_BYCOMMAND | (m_preview.IsOn() ? MF_CHECKED : MF_UNCHECKED));
}

// Ctrl+Z outside the edit fields, and the menu item. The file the step moved,
// and no other under its name, gets its old name back with the move that
// never replaces; its entry follows where the list still shows it, and is
// selected so that Enter renames it again.
void CMainDialog::OnEditUndo()
{
    Step* next = m_history.NextUndo();
    if (!next)
        return;
    const Step step = *next;
    const MoveResult moved = MoveFileIn(step.folder, step.newName, step.oldName, step.file);
    if (moved.error == MoveError::SavedUnderFreeName) {
        // Not back, but under another name: the step stays, from there.
        next->newName = moved.landedAs;
        next->file = moved.moved;
        ReplaceStepEntry(step, step.newName, moved.landedAs, moved.moved);
    }
    if (!moved.ok()) {
        // Otherwise the step stays as it was: once the name is free again,
        // undo can be tried again.
        ReportStepMove(*this, step, step.newName, step.oldName, moved, MoveKind::Undo);
        return;
    }
    next->file = moved.moved;
    m_history.Undone();
    UpdateEditMenu();
    const int index = ReplaceStepEntry(step, step.newName, step.oldName, moved.moved);
    if (index >= 0)
        m_fileList.SetCurSel(index);
}

// Ctrl+Y outside the edit fields, and the menu item: the rename once more,
// and the selection moves on as after the rename.
void CMainDialog::OnEditRedo()
{
    Step* next = m_history.NextRedo();
    if (!next)
        return;
    const Step step = *next;
    const MoveResult moved = MoveFileIn(step.folder, step.oldName, step.newName, step.file);
    const bool saved = moved.error == MoveError::SavedUnderFreeName;
    if (!moved.ok() && !saved) {
        ReportStepMove(*this, step, step.oldName, step.newName, moved, MoveKind::Redo);
        return;
    }
    // Under the name asked for, or another free one: renamed all the same.
    const CString& landed = saved ? moved.landedAs : step.newName;
    next->newName = landed;
    next->file = moved.moved;
    m_history.Redone();
    UpdateEditMenu();
    const int index = ReplaceStepEntry(step, step.oldName, landed, moved.moved);
    // Before the selection: the list's focus handler selects entry 0 as the
    // message box closes.
    if (saved)
        ReportStepMove(*this, step, step.oldName, step.newName, moved, MoveKind::Redo);
    if (index < 0)
        return;
    if (m_fileList.SetCurSel(index + 1) == CListBox::LB_ERR)
        m_fileList.SetCurSel(0);
}

// The list shows step's folder while it knows the same folder (after Clear,
// or once another folder is listed, it does not); the entry is looked for
// where the rename left it first, then anywhere (a time sort may have moved
// it).
int CMainDialog::FindStepEntry(const Step& step, const CString& name) const
{
    if (!m_listFolder.IsSameFolder(step.folder))
        return -1;
    CString entry;
    if (step.position >= 0 && step.position < m_fileList.GetCount()) {
        m_fileList.GetText(step.position, entry);
        if (entry == name)
            return step.position;
    }
    const int count = m_fileList.GetCount();
    for (int i = 0; i < count; ++i) {
        m_fileList.GetText(i, entry);
        if (entry == name)
            return i;
    }
    return -1;
}

int CMainDialog::ReplaceStepEntry(const Step& step, const CString& shown, const CString& name,
                                  const FileIdentity& file)
{
    const int index = FindStepEntry(step, shown);
    if (index < 0)
        return -1;
    m_fileList.DeleteString(index);
    m_fileList.InsertString(index, name);
    m_listedFiles.Remember(name, file);
    return index;
}

// The orders look every entry up again; where the list's folder has gone
// from its path, they would find none and empty the list.
BOOL CMainDialog::ListFolderStillThere()
{
    if (!m_listFolder.HoldsFolder() || m_listFolder.Reopen().IsOpen())
        return TRUE;
    MessageBox(kMsgSortFolderChanged);
    return FALSE;
}

void CMainDialog::UpdateEditMenu()
{
    CMenu* menu = GetMenu();
    if (!menu)
        return;
    menu->EnableMenuItem(ID_EDIT_UNDO, m_history.NextUndo() ? MF_ENABLED : MF_GRAYED);
    menu->EnableMenuItem(ID_EDIT_REDO, m_history.NextRedo() ? MF_ENABLED : MF_GRAYED);
}

// The time sort's rules with the time the files were shot: oldest first,
// stable, entries whose file is gone drop out. Then, as after a drop, the
// list has the focus and the earliest shot is selected, so that Enter starts
// the walk there. The headers are read on a thread of their own; past a
// moment a progress window shows the count, and cancelling it leaves the
// list as it was.
void CMainDialog::OnShotTimeSort()
{
    if (!ListFolderStillThere())
        return;
    std::vector<CString> names;
    const int count = m_fileList.GetCount();
    names.reserve(static_cast<size_t>(count));
    CString name;
    for (int i = 0; i < count; ++i) {
        m_fileList.GetText(i, name);
        names.push_back(name);
    }

    ShotTimeJob job(m_listFolder, std::move(names), m_readShotTime);
    if (!job.WaitFor(kProgressDelay)) {
        CShotTimeProgressDialog progress(job);
        if (progress.DoModal() != IDOK)
            return;
    }

    m_fileList.ResetContent();
    for (const CString& entry : job.Ordered())
        m_fileList.InsertString(-1, entry);
    // A list that had the focus keeps it and hears of no focus move, and
    // the reset has cleared its selection.
    m_fileList.SetFocus();
    m_fileList.SetCurSel(0);
}

// Folders and files dropped from a file manager: taken as the folder browser
// or the file picker would take them, or refused whole with a message.
void CMainDialog::OnDropFiles(HDROP hDropInfo)
{
    OpenGiven(PlanDrop(*hDropInfo));
}

// Asked while the drag is over the window, and again by the drop itself: the
// files can change in between.
void CMainDialog::OnDropQuery(HDROP hDropInfo, DropVerdict* verdict)
{
    const OpenPlan plan = PlanDrop(*hDropInfo);
    verdict->taken = plan.action == OpenAction::Folder || plan.action == OpenAction::Files;
    if (const char8_t* refusal = RefusalOf(plan.action))
        verdict->refusal = reinterpret_cast<const char*>(refusal);
}

void CMainDialog::OnOpenGivenPaths()
{
    const OpenPlan plan = m_startPlan;
    m_startPlan = OpenPlan();
    OpenGiven(plan);
}

void CMainDialog::OpenGiven(const OpenPlan& plan)
{
    switch (plan.action) {
    case OpenAction::Nothing:
        return;
    case OpenAction::Folder:
        OpenGivenFolder(plan.directory);
        return;
    case OpenAction::Files:
        MergeGivenFiles(plan.directory, plan.names);
        return;
    case OpenAction::NotLocal:
    case OpenAction::Missing:
    case OpenAction::SeveralFolders:
    case OpenAction::FilesAndFolders:
    case OpenAction::FilesOfSeveralFolders:
    case OpenAction::UnusableFolder:
        MessageBox(RefusalOf(plan.action));
        return;
    }
}

// As a folder chosen in the browser; then, unlike a scan from the menu with
// the list already focused, entry 0 is always selected, so Enter renames it.
void CMainDialog::OpenGivenFolder(const CString& folder)
{
    UpdateData(TRUE);
    m_directory = folder;
    UpdateData(FALSE);
    if (!ScanDirectory())
        return;
    m_fileList.SetCurSel(0);
}

// As several files picked in the file-open dialog: the list is kept when the
// files are in the very folder its entries are in, and only unlisted names
// are added.
void CMainDialog::MergeGivenFiles(const CString& directory, const std::vector<CString>& names)
{
    FolderHandle folder = FolderHandle::Open(directory);
    UpdateData(TRUE);
    TakeFolder(std::move(folder));
    m_directory = directory;
    for (const CString& name : names) {
        if (!IsListed(m_fileList, name))
            m_fileList.AddString(name);
    }
    RememberFiles(names);
    UpdateData(FALSE);
    m_fileList.SetFocus();
    m_fileList.SetCurSel(0);
}
