/*
 * Checks ComposeNewName, which builds a new file name from NewNameInputs. The name is made of the
 * typed name, an optional zero-padded sequence number and a space in front of it, and an
 * extension. According to extMode, the extension is taken from the old name, given in the dialog
 * or left off. Results are compared as bytes. A second table feeds old names as raw legacy bytes
 * through CString::FromBytes.
 */
#include "NewName.h"

#include "ExtensionMode.h"
#include "LinuxNames.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Named flags for the numbering column, easier to read in the rows than true and false.
constexpr bool kOff = false;
constexpr bool kOn = true;

// mode is a plain int, so a value outside EXT_KEEP, EXT_UNIFY and EXT_NONE can be fed in; names
// are char8_t, so the rows are UTF-8.
struct Row {
    const char* label;
    const char8_t* oldName;
    const char8_t* typed;
    bool numbering;
    int sequence;
    int mode;
    const char8_t* ext;
    const char8_t* expected;
};

TEST(NewName, ComposesFromTheDialogFields)
{
    // As the rows show, a number below 100 is padded to two digits and wider ones are kept whole.
    // EXT_KEEP adds the old name from its last dot on, even when the typed name already ends the
    // same way. EXT_UNIFY adds a dot and the given text unless that text is empty, and mode 7 adds
    // nothing.
    const Row rows[] = {
        {"keep", u8"IMG_0001.JPG", u8"夏休み", kOff, 0, EXT_KEEP, u8"", u8"夏休み.JPG"},
        {"keep, numbered", u8"IMG_0001.JPG", u8"夏休み", kOn, 7, EXT_KEEP, u8"", u8"07 夏休み.JPG"},
        {"keep after 表", u8"表.xls", u8"資料", kOn, 2, EXT_KEEP, u8"", u8"02 資料.xls"},
        {"keep after ソ", u8"ソ.txt", u8"名前", kOff, 0, EXT_KEEP, u8"", u8"名前.txt"},
        {"unify, numbered", u8"report.txt", u8"memo", kOn, 1, EXT_UNIFY, u8"doc", u8"01 memo.doc"},
        {"unify with no extension", u8"report.txt", u8"memo", kOff, 0, EXT_UNIFY, u8"", u8"memo"},
        {"unify takes a dot as typed", u8"report.txt", u8"memo", kOff, 0, EXT_UNIFY, u8".doc", u8"memo..doc"},
        {"none ignores the extension", u8"report.txt", u8"memo", kOff, 0, EXT_NONE, u8"doc", u8"memo"},
        {"keep, old name without dot", u8"README", u8"readme2", kOff, 0, EXT_KEEP, u8"", u8"readme2"},
        {"keep takes the last dot", u8"archive.tar.gz", u8"backup", kOff, 0, EXT_KEEP, u8"", u8"backup.gz"},
        {"keep, leading dot", u8".profile", u8"x", kOff, 0, EXT_KEEP, u8"", u8"x.profile"},
        {"keep, dot at the end", u8"name.", u8"new", kOff, 0, EXT_KEEP, u8"", u8"new."},
        {"keep after a typed extension", u8"a.txt", u8"b.txt", kOff, 0, EXT_KEEP, u8"", u8"b.txt.txt"},
        {"none keeps the typed text", u8"a.txt", u8"b.txt", kOff, 0, EXT_NONE, u8"", u8"b.txt"},
        {"keep, same name typed", u8"a.txt", u8"a.txt", kOff, 0, EXT_KEEP, u8"", u8"a.txt.txt"},
        {"numbered, nothing typed", u8"a.txt", u8"", kOn, 12, EXT_KEEP, u8"", u8"12 .txt"},
        {"number 0", u8"a.txt", u8"x", kOn, 0, EXT_NONE, u8"", u8"00 x"},
        {"number 99", u8"a.txt", u8"x", kOn, 99, EXT_NONE, u8"", u8"99 x"},
        {"number 100 is not cut", u8"old.ext", u8"name", kOn, 100, EXT_KEEP, u8"", u8"100 name.ext"},
        {"number 1234 is not cut", u8"old.ext", u8"name", kOn, 1234, EXT_NONE, u8"", u8"1234 name"},
        {"mode outside the enumeration", u8"a.txt", u8"b", kOff, 0, 7, u8"doc", u8"b"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        // Fresh inputs for each row, so no field carries over from the row before.
        NewNameInputs in;
        in.numbering = row.numbering;
        in.sequence = row.sequence;
        in.typedName = CString(row.typed);
        in.extMode = row.mode;
        in.extension = CString(row.ext);
        in.oldName = CString(row.oldName);
        // Comparing Bytes means the same text in another byte form fails.
        EXPECT_EQ(ComposeNewName(in).Bytes(), CString(row.expected).Bytes());
    }
}

// An old name read as CP932 or EUC-JP keeps its extension decoded, so the
// new name is UTF-8 throughout; undecodable bytes have no other form.
TEST(NewName, KeepsALegacyExtensionInUtf8)
{
    struct LegacyRow {
        const char* label;
        std::string oldName;
        const char8_t* typed;
        std::string expected;
    };
    const LegacyRow rows[] = {
        {"Shift_JIS ソ.写真", "\x83\x5C.\x8E\xCA\x90\x5E", u8"夏", Utf8(u8"夏.写真")},
        {"Shift_JIS ソフト.写真", "\x83\x5C\x83\x74\x83\x67.\x8E\xCA\x90\x5E", u8"日本", Utf8(u8"日本.写真")},
        {"Shift_JIS ア.表: the trail byte 0x5C stays in 表", "\x83\x41.\x95\x5C", u8"x", Utf8(u8"x.表")},
        {"EUC-JP 東京.写真", "\xC5\xEC\xB5\xFE.\xBC\xCC\xBF\xBF", u8"夏", Utf8(u8"夏.写真")},
        {"Latin-1 café.tét", "caf\xE9.t\xE9t", u8"b", Utf8(u8"b.tét")},
        {"an undecodable byte in the extension stays a byte", "a.t\x81", u8"b", "b.t\x81"},
        {"an undecodable byte in the name, ASCII extension", "caf\x81.txt", u8"cafe", "cafe.txt"},
    };
    for (const LegacyRow& row : rows) {
        SCOPED_TRACE(row.label);
        NewNameInputs in;
        in.typedName = CString(row.typed);
        in.extMode = EXT_KEEP;
        // FromBytes takes the old name's bytes as they are, so the composed name shows how a
        // legacy extension is read.
        in.oldName = CString::FromBytes(row.oldName);
        EXPECT_EQ(ComposeNewName(in).Bytes(), row.expected);
    }
}

}  // namespace
