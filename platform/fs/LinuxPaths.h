#pragma once
// Linux paths as the file dialogs hand them back ("/" separators only; a "\"
// there is part of a name).

#include <string>
#include <string_view>

// "/d/a" -> "/d"; "/a" -> "/"; "a" -> "".
std::string ParentOf(std::string_view path);
// The same, inside path.
std::string_view ParentView(std::string_view path);
// "/d/a" -> "a".
std::string_view NameOf(std::string_view path);
// "/a/b/" -> "/a/b"; "/" stays.
std::string WithoutTrailingSeparators(std::string path);
std::string_view WithoutTrailingSeparators(std::string_view path);

// A path that opens what the descriptor fd has open, for a library that takes
// paths only: "/proc/self/fd/7". Inside a folder's descriptor, a name follows
// it: "/proc/self/fd/7/a.jpg" is that folder's entry, whatever has its path now.
std::string DescriptorPath(int fd);

// A path that cannot name a file here: a component longer than the file
// system allows (255 bytes), or a folder on the way that does not exist.
bool CannotBeAFileName(const std::string& path);
