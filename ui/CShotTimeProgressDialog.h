#pragma once
// Shown while the shooting-time order reads the files, once it takes longer
// than a moment: the count done, and a way out. Ends with IDOK when the run
// has finished, IDCANCEL when the person cancels (Escape, the button, the
// close box).

#include "CDialog.h"
#include "CString.h"
#include "Win32Types.h"

class ShotTimeJob;

class CShotTimeProgressDialog : public CDialog {
public:
    explicit CShotTimeProgressDialog(const ShotTimeJob& job, CWnd* parent = nullptr);

    const MessageMap* GetMessageMap() const override;
    BOOL OnInitDialog() override;

    CString m_count;  // "120 / 3000"

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnTimer(UINT_PTR id);
    void ShowCount();

    const ShotTimeJob& m_job;
};
