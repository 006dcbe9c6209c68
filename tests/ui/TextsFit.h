#pragma once
// Whether a window's texts are drawn whole at the scale and font it has.

class CDialog;

// Every text of the window is drawn whole: nothing is cut off at the right.
void ExpectTextsFit(CDialog& dialog);
