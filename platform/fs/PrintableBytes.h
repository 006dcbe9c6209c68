#pragma once
// Names and paths as a line on standard error shows them, for a person's
// report.

#include <string>
#include <string_view>

// Printable ASCII and valid UTF-8 as they are; "\\" and "\"" and every
// other byte as \xNN, so that a Shift_JIS name can be told from its UTF-8
// twin and a control character cannot break the line: "a\"b" -> a\x22b.
std::string PrintableBytes(std::string_view bytes);
