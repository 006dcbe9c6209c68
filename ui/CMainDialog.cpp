#include "CMainDialog.h"

#include "BrowseForFolder.h"
#include "CAboutDialog.h"
#include "CDataExchange.h"
#include "CMenu.h"
#include "CPaintDC.h"
#include "CRenameDialog.h"
#include "CWinApp.h"
#include "DirectoryScan.h"
#include "DirectoryText.h"
#include "ExtensionMode.h"
#include "FileOpenDialog.h"
#include "GivenPaths.h"
#include "IconPlacement.h"
#include "ListFiller.h"
#include "ListOrder.h"
#include "LoadString.h"
#include "MediaModule.h"
#include "Messages.h"
#include "OpenFileResult.h"
#include "resource.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

CMainDialog::CMainDialog(CWnd* parent)
    : CDialog(IDD_MAIN_DIALOG, parent),
      m_autoNumber(FALSE),
      m_hIcon(AfxGetApp()->LoadIcon(IDR_MAINFRAME)),
      m_readShotTime(MediaModule::ReadShotTime)
{
}

// The list may still draw while the window goes; the index it reads its
// notes from goes first.
CMainDialog::~CMainDialog()
{
    m_fileList.SetEntryNotes(nullptr);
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
            ON_COMMAND(ID_VIEW_COMPANIONS, &CMainDialog::OnViewCompanions),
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
    if ((nID & SC_COMMAND_MASK) == IDM_ABOUTBOX) {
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
    DirectoryScan scan(m_directory);
    if (!scan.Found()) {
        MessageBox(kMsgDirectoryNotFound);
        return FALSE;
    }
    const bool complete = scan.FillList(m_fileList, m_listFolder, m_listedFiles);
    GroupList();
    m_fileList.SetFocus();
    UpdateData(FALSE);
    // A list that ends where the folder could no longer be read must not
    // pass for all of it.
    if (!complete)
        MessageBox(kMsgListingIncomplete);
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
    request.maxFile = kOpenFileBufferSize;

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

    // The choice comes back NUL-joined, as the original platform's picker
    // gave it, and is parsed straight back: the parse is what the picker's
    // rules (one file, several, the root) are tested on.
    const PickedFiles picked = ParseOpenFileResult(result);
    if (picked.form == PickedForm::SeveralFiles) {
        UpdateData(TRUE);
        m_directory = picked.directory;
        MergeFiles(picked.directory, picked.names);
        UpdateData(FALSE);
        return;
    }

    UpdateData(TRUE);
    m_directory = picked.directory;
    UpdateData(FALSE);
    UpdateData(TRUE);
    MergeFiles(picked.directory, picked.names);
    UpdateData(FALSE);
}

void CMainDialog::MergeFiles(const CString& directory, const std::vector<CString>& names, const ListedFiles* listed)
{
    SpreadList();
    {
        ListFiller filler(m_fileList, m_listFolder, m_listedFiles, FolderHandle::Open(directory),
                          ListFiller::Mode::Merge);
        filler.AddFiles(names, listed);
    }
    GroupList();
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
    OrderListByTime(*this, m_fileList, m_listFolder, OrderTime::LastWrite, m_readShotTime);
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
    m_companions.Clear();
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
    GiveCompanions(oldName, dlgRename);

    if (dlgRename.DoModal() == IDOK) {
        // In place, unsorted: the list stays in the order being worked through.
        m_fileList.DeleteString(index);
        m_fileList.InsertString(index, dlgRename.m_newName);
        m_listedFiles.Remember(dlgRename.m_newName, dlgRename.m_movedFile);
        HistoryStep::Step step{m_listFolder, dlgRename.m_movedFile, oldName, dlgRename.m_newName, index};
        FollowCompanions(oldName, dlgRename, step);
        m_history.Record(step);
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
    TakeHistoryStep(StepDirection::Undo);
}

// Ctrl+Y outside the edit fields, and the menu item: the rename once more,
// and the selection moves on as after the rename.
void CMainDialog::OnEditRedo()
{
    TakeHistoryStep(StepDirection::Redo);
}

void CMainDialog::TakeHistoryStep(StepDirection direction)
{
    HistoryStep(*this, m_fileList, m_listFolder, m_listedFiles, m_companions).Take(m_history, direction);
    UpdateEditMenu();
}

// Menu 32791. Nothing moves on disk: the list shows the same files, grouped
// or each on its own.
void CMainDialog::OnViewCompanions()
{
    if (m_companionsOn) {
        ShowEntries(m_companions.Spread(ListEntries()));
        m_companions.Clear();
        m_fileList.SetEntryNotes(nullptr);
        m_companionsOn = false;
    } else {
        m_companionsOn = true;
        m_fileList.SetEntryNotes(&m_companions);
        GroupList();
    }
    if (CMenu* menu = GetMenu())
        menu->CheckMenuItem(ID_VIEW_COMPANIONS, MF_BYCOMMAND | (m_companionsOn ? MF_CHECKED : MF_UNCHECKED));
}

void CMainDialog::GroupList()
{
    if (m_companionsOn)
        ShowEntries(m_companions.Take(ListEntries()));
}

void CMainDialog::SpreadList()
{
    if (m_companionsOn)
        ShowEntries(m_companions.Spread(ListEntries()));
}

std::vector<CString> CMainDialog::ListEntries() const
{
    const int count = m_fileList.GetCount();
    std::vector<CString> names(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        m_fileList.GetText(i, names[static_cast<std::size_t>(i)]);
    return names;
}

void CMainDialog::ShowEntries(const std::vector<CString>& names)
{
    const int selected = m_fileList.GetCurSel();
    CString selectedName;
    if (selected != CListBox::LB_ERR)
        m_fileList.GetText(selected, selectedName);
    m_fileList.ResetContent();
    int select = CListBox::LB_ERR;
    for (std::size_t i = 0; i < names.size(); ++i) {
        m_fileList.AddString(names[i]);
        if (selected == CListBox::LB_ERR || select != CListBox::LB_ERR)
            continue;
        const CompanionIndex::Group* group = m_companions.Find(names[i]);
        const bool holds = names[i] == selectedName ||
                           (group && std::find(group->companions.begin(), group->companions.end(), selectedName) !=
                                         group->companions.end());
        if (holds)
            select = static_cast<int>(i);
    }
    if (select != CListBox::LB_ERR)
        m_fileList.SetCurSel(select);
}

void CMainDialog::GiveCompanions(const CString& entry, CRenameDialog& dialog) const
{
    const CompanionIndex::Group* group = m_companionsOn ? m_companions.Find(entry) : nullptr;
    if (!group)
        return;
    dialog.m_stemLength = group->stemLength;
    for (const CString& companion : group->companions)
        dialog.m_companions.push_back({companion, CString(), m_listedFiles.Find(companion)});
}

void CMainDialog::FollowCompanions(const CString& oldName, const CRenameDialog& dialog, HistoryStep::Step& step)
{
    if (dialog.m_companions.empty())
        return;
    CompanionIndex::Group now;
    now.stemLength = dialog.m_newStem;
    step.oldStem = dialog.m_stemLength;
    step.newStem = dialog.m_newStem;
    for (std::size_t i = 0; i < dialog.m_companions.size(); ++i) {
        const GroupMember& companion = dialog.m_companions[i];
        m_listedFiles.Remember(companion.to, dialog.m_movedCompanions[i]);
        now.companions.push_back(companion.to);
        step.companions.push_back({dialog.m_movedCompanions[i], companion.from, companion.to});
    }
    m_companions.Renamed(oldName, dialog.m_newName, now);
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
// the walk there. Cancelled, the list stays as it was.
void CMainDialog::OnShotTimeSort()
{
    if (!OrderListByTime(*this, m_fileList, m_listFolder, OrderTime::Shot, m_readShotTime))
        return;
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
    // Moved out, not copied: the command line may name many thousands.
    const OpenPlan plan = std::exchange(m_startPlan, OpenPlan());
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
        MergeGivenFiles(plan);
        return;
    case OpenAction::NotLocal:
    case OpenAction::Missing:
    case OpenAction::SeveralFolders:
    case OpenAction::FilesAndFolders:
    case OpenAction::FilesOfSeveralFolders:
    case OpenAction::UnusableFolder:
        ReportRefusal(*this, plan);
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
void CMainDialog::MergeGivenFiles(const OpenPlan& plan)
{
    UpdateData(TRUE);
    m_directory = plan.directory;
    MergeFiles(plan.directory, plan.names, plan.listed ? &*plan.listed : nullptr);
    UpdateData(FALSE);
    m_fileList.SetFocus();
    m_fileList.SetCurSel(0);
}
