#include "ListFiller.h"

#include "FileFinder.h"

#include <utility>

ListFiller::ListFiller(CListBox& list, FolderHandle& listFolder, EntryIdentities& listedFiles, FolderHandle&& folder,
                       Mode mode)
    : m_list(list), m_folder(listFolder), m_listedFiles(listedFiles)
{
    const bool keep = mode == Mode::Merge && listFolder.IsSameFolder(folder);
    listFolder = std::move(folder);
    if (mode == Mode::Replace || !keep) {
        m_list.ResetContent();
        m_listedFiles.Clear();
    }
    if (mode == Mode::Replace)
        return;
    // A listing never names an entry twice; what a person picks or drops can.
    m_listed.emplace();
    const int count = m_list.GetCount();
    m_listed->reserve(static_cast<size_t>(count));
    CString entry;
    for (int i = 0; i < count; ++i) {
        m_list.GetText(i, entry);
        m_listed->insert(entry.Bytes());
    }
}

void ListFiller::Add(const CString& name, const FileIdentity& file)
{
    m_listedFiles.Remember(name, file);
    if (m_listed && !m_listed->insert(name.Bytes()).second)
        return;
    m_list.AddString(name);
}

void ListFiller::AddFiles(const std::vector<CString>& names)
{
    const OpenedFolder folder = m_folder.Reopen();
    FileFinder finder;
    WIN32_FIND_DATAA found;
    for (const CString& name : names)
        Add(name, finder.FindFileIn(folder, name, found) ? found.identity : FileIdentity{});
}
