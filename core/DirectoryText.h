#pragma once
// Rules for the directory text typed into the main window.

#include "CString.h"

// Removes one pair of enclosing double quotes: "\"photos\"" -> "photos";
// "\"" and "\"\"" -> ""; a quote at one end only stays.
void RemoveEnclosingQuotes(CString& directory);

// The directory followed by a separator unless its last character already is
// one ("\" or "/"); the trail byte 0x5C of "ソ" in a Shift_JIS folder name is
// no separator. The separator is "\", or "/" where a "\" would become part of
// the last character (the EUC-JP "\xB8\xF5"). "" -> "\".
CString SearchBase(const CString& directory);
