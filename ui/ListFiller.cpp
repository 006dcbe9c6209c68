#include "ListFiller.h"

#include "FileFinder.h"

#include <cstddef>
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
    const int count = m_list.GetCount();
    m_listed.emplace(static_cast<size_t>(count));
    CString entry;
    for (int i = 0; i < count; ++i) {
        m_list.GetText(i, entry);
        m_listed->Insert(entry.Bytes(), 0);
    }
}

void ListFiller::Add(const CString& name, const FileIdentity& file)
{
    m_listedFiles.Remember(name, file);
    if (m_listed && !m_listed->Insert(name.Bytes(), 0).second)
        return;
    m_list.AddString(name);
}

void ListFiller::AddFiles(const std::vector<CString>& names, const ListedFiles* listed)
{
    const bool read = listed && listed->files.size() == names.size() && m_folder.IsSameFolder(listed->folder);
    const std::vector<FileIdentity> files =
        FileFinder().IdentitiesIn(m_folder.Reopen(), names, read ? &listed->files : nullptr);
    // Names known to differ, into an empty list, are each listed once
    // without a set to say so.
    if (read && listed->distinct && m_list.GetCount() == 0)
        m_listed.reset();
    for (std::size_t i = 0; i < names.size(); ++i)
        Add(names[i], files[i]);
}
