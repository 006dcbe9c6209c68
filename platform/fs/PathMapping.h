#pragma once
// The program's paths as Linux paths. A text is the file system's own bytes,
// so nothing is converted: only the separators are.

#include "CString.h"

#include <optional>
#include <string>

// A directory text or a listing pattern. The characters "\" and "/" both
// separate and a run of them counts as one; "\" alone or a leading separator
// is the root "/"; a relative text stays relative (the process's current
// directory). "~" alone or before a separator at the start is the home
// folder ($HOME), unless the current directory holds a folder named "~".
// The trail byte 0x5C of "ソ" in a Shift_JIS folder name is part
// of its name. nullopt for a text holding a NUL, which the OS would cut.
std::optional<std::string> NativePath(const CString& path);

// The entry name in directory, the program's directory + "\" + name. A "/" in
// the name separates, as in a typed "sub/x"; a name holding the character "\"
// names nothing (nullopt): a Linux name may hold one, and read as a separator
// it would lead to another file.
std::optional<std::string> NativeEntryPath(const CString& directory, const CString& name);

// The entry name as a path relative to the folder it is in: separators as
// in NativeEntryPath, a leading one dropped ("/sub/x" is sub/x inside the
// folder, never a path from the root); nullopt as there.
std::optional<std::string> NativeRelativePath(const CString& name);

// Whether the name holds the character "\", which no path of the program can
// carry as part of a name.
bool HoldsBackslash(const CString& name);
