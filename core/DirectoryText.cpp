#include "DirectoryText.h"

#include "Separators.h"

void RemoveEnclosingQuotes(CString& directory)
{
    if (directory.IsEmpty())
        return;
    if (directory[0] != '"' || directory[directory.GetLength() - 1] != '"')
        return;
    // A lone quote is both the first and the last byte: it goes, and nothing
    // is left for the second delete.
    directory.Delete(0);
    if (!directory.IsEmpty())
        directory.Delete(directory.GetLength() - 1);
}

CString SearchBase(const CString& directory)
{
    if (directory.IsEmpty())
        return CString("\\");
    if (EndsWithSeparator(directory.Bytes()))
        return directory;
    return directory + CString("\\");
}
