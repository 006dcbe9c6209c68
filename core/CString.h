#pragma once
// A byte string: the program's one text type. A file name or a directory text
// holds the file system's own bytes (UTF-8, or whatever an old archive left);
// literals are UTF-8. Lengths and positions count bytes; ReverseFind walks
// characters (CharacterWalk).
//
// A name taken from the file list also carries its folder's lean, so that
// wherever it goes (the rename dialog's fields, the name re-entered, the
// extension kept) its legacy bytes read as the list read them. The lean is no
// part of the text: equal bytes are equal texts.

#include "FolderLean.h"

#include <string>
#include <string_view>

class CString {
public:
    CString() = default;
    // The bytes up to the first NUL, unchanged.
    CString(const char* bytes);
    CString(const char8_t* utf8);

    static CString FromBytes(std::string_view bytes, FolderLean lean = FolderLean::None);

    FolderLean Lean() const { return m_lean; }

    int GetLength() const { return static_cast<int>(m_bytes.size()); }
    bool IsEmpty() const { return m_bytes.empty(); }
    void Empty() { m_bytes.clear(); }
    char GetAt(int index) const { return m_bytes[static_cast<size_t>(index)]; }
    char operator[](int index) const { return GetAt(index); }

    // Out-of-range counts are clamped, as the platform's string class does.
    // A part keeps the whole's lean.
    CString Left(int count) const;
    CString Right(int count) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    // Returns the new length.
    int Delete(int index, int count = 1);
    // Position of the last character equal to the ASCII character ch, or -1.
    // A byte inside a longer character never matches: not the trail byte 0x5C
    // of "ソ" in a Shift_JIS name, nor any byte of a UTF-8 sequence.
    int ReverseFind(char ch) const;
    // printf-style; the format and %s arguments are bytes.
    void Format(const char* format, ...);

    const std::string& Bytes() const { return m_bytes; }
    const char* GetString() const { return m_bytes.c_str(); }

    // A text without a lean takes the tail's.
    CString& operator+=(const CString& tail);
    CString& operator+=(char ch);
    friend CString operator+(CString head, const CString& tail) { return head += tail; }
    friend bool operator==(const CString& a, const CString& b) { return a.m_bytes == b.m_bytes; }
    friend bool operator!=(const CString& a, const CString& b) { return a.m_bytes != b.m_bytes; }

private:
    std::string m_bytes;
    FolderLean m_lean = FolderLean::None;
};
