#pragma once
// Strings of the program's string table, loaded into the program's texts.

#include "CString.h"

// Sets text to string id; false, with text emptied, when the table has no
// such string (57344, the application title, is deliberately missing).
bool LoadString(CString& text, unsigned id);
