#pragma once
// Windows-1252, the Western code page of Windows and a superset of Latin-1:
// how names from Western archives (zip files, old Samba shares) reach a
// Linux disk, "Fran\xE7ais" for "Français".

#include <optional>

namespace cp1252 {

// The character one byte stands for; nullopt for the five bytes the code
// page leaves unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D).
std::optional<char32_t> Decode(unsigned char byte);

}  // namespace cp1252
