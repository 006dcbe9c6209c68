/*
 * The constructor starts the listing, and FillList puts every entry the attribute filter keeps
 * into the list through a replacing ListFiller. m_path holds the path named in the standard-error
 * lines.
 */
#include "DirectoryScan.h"

#include "AttributeFilter.h"
#include "DirectoryText.h"
#include "LinuxPaths.h"
#include "ListFiller.h"
#include "PathMapping.h"
#include "PrintableBytes.h"

#include <cstdio>
#include <cstring>
#include <optional>

DirectoryScan::DirectoryScan(const CString& directory)
{
    const CString base = SearchBase(directory);
    const std::optional<std::string> native = NativePath(base);
    // The native path without its trailing separators when one maps; otherwise the search base's
    // bytes as they are.
    m_path = native ? WithoutTrailingSeparators(*native) : base.Bytes();
    m_found = m_finder.FindFirst(base + CString("*.*"), m_entry);
    if (!m_found)
        std::fprintf(stderr, "sorabun: cannot list \"%s\": %s\n", PrintableBytes(m_path).c_str(),
                     std::strerror(m_finder.LastError()));
}

bool DirectoryScan::FillList(CListBox& list, FolderHandle& listFolder, EntryIdentities& listedFiles)
{
    FolderHandle listed = m_finder.ListedFolder();
    // The folder the finder actually opened; when it holds one, its path replaces the derived path
    // in the report.
    if (listed.HoldsFolder())
        m_path = listed.Path();
    ListFiller filler(list, listFolder, listedFiles, std::move(listed), ListFiller::Mode::Replace);
    // A do-while is used because the constructor's FindFirst has already read the first entry, so
    // that entry is added before FindNext is called.
    do {
        if (!IsExcludedAttribute(m_entry.dwFileAttributes))
            filler.Add(m_entry.cFileName, m_entry.identity);
    } while (m_finder.FindNext(m_entry));
    listedFiles.Settle();
    if (m_finder.LastError() == 0)
        return true;
    std::fprintf(stderr, "sorabun: the listing of \"%s\" stopped before its end: %s\n",
                 PrintableBytes(m_path).c_str(), std::strerror(m_finder.LastError()));
    return false;
}
