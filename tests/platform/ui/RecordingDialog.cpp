/*
 * Builds RecordingDialog's routing table. It adds one command entry for each pair of a control id
 * and a notification code, and each entry appends a "command ID CODE" note to notes. The
 * SysCommands argument decides whether a window-menu entry is added, and whether that entry then
 * asks for the default handling.
 */
#include "RecordingDialog.h"

#include "resource.h"

#include <cstdio>

namespace {

// Every code is registered for every id, even pairs a control of that kind never sends, so any of
// them that arrives is recorded.
constexpr int kCodes[] = {BN_CLICKED, LBN_SETFOCUS, LBN_KILLFOCUS, EN_SETFOCUS, EN_KILLFOCUS};
constexpr int kIds[] = {IDOK, IDCANCEL, ID_HELP, IDC_FILE_LIST, IDC_DIRECTORY, IDC_RENAME};

}  // namespace

std::string CommandNote(int id, int code)
{
    return "command " + std::to_string(id) + " " + std::to_string(code);
}

std::string SysCommandNote(unsigned command)
{
    char text[16];
    // Sixteen bytes hold "0x", the hexadecimal digits of a 32-bit unsigned and the terminator; for
    // example, 255 gives "0xFF".
    std::snprintf(text, sizeof text, "0x%X", command);
    return std::string("syscommand ") + text;
}

RecordingDialog::RecordingDialog(UINT templateId, SysCommands sysCommands) : CDialog(templateId), m_map{nullptr, {}}
{
    // With 6 ids and 5 codes this adds 30 command entries, ahead of any window-menu entry.
    for (const int id : kIds) {
        for (const int code : kCodes) {
            m_map.entries.push_back({MessageKind::Command, id, code, [this, id, code](CCmdTarget&, WPARAM, LPARAM) {
                                         notes.push_back(CommandNote(id, code));
                                         return LRESULT(0);
                                     }});
        }
    }
    // With Unhandled, no window-menu entry is added at all.
    if (sysCommands == SysCommands::Unhandled)
        return;
    const bool thenDefault = sysCommands == SysCommands::HandledThenDefault;
    // The id and code stay 0 here because a window-menu entry matches on its kind alone.
    m_map.entries.push_back({MessageKind::SysCommand, 0, 0, [this, thenDefault](CCmdTarget&, WPARAM command, LPARAM) {
                                 notes.push_back(SysCommandNote(static_cast<unsigned>(command)));
                                 // The note is recorded before Default() runs, so it comes first
                                 // in notes.
                                 if (thenDefault)
                                     Default();
                                 return LRESULT(0);
                             }});
}
