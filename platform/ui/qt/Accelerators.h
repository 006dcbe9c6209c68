#pragma once
// The main menu's accelerator keys. They work in every window of the program,
// the rename dialog included, and always command the main window, which owns
// the menu. Internal to the framework.

// Whether key (a Qt key, pressed without modifiers) is an accelerator; its
// command has then been dispatched to the main window.
bool RunAccelerator(int key);
