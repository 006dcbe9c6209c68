#pragma once
// A dialog's modal children: the dialogs, message boxes and file dialogs it
// owns while they run. Internal to the framework.

class CDialog;

// The run's owner: the parent given, else the main window (never itself).
CDialog* OwnerOf(CDialog& dialog);
// Before and after a modal run owned by owner (nullptr: none). When the last
// one ends the owner is active again and its focus back on the control that
// had it, with the notification that gives, before the run's caller goes on.
void BeginModalChild(CDialog* owner);
void EndModalChild(CDialog* owner);
