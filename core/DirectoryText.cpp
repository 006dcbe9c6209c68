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
    const CString withBackslash = directory + CString("\\");
    if (EndsWithSeparator(withBackslash.Bytes()))
        return withBackslash;
    // The "\" became the trail byte of a CP932 character: a folder whose name
    // reads as EUC-JP and ends in a byte CP932 leads with ("\xB8\xF5"), or a
    // name cut inside a character, then reads as CP932 and the scan would
    // look elsewhere. "/" separates in every reading.
    return directory + CString("/");
}
