/*
 * Shows how far the shooting-time job has got by polling it every 100 ms on this window's own
 * timer, and ends the dialog with IDOK once the job reports it has finished. The job is only read
 * here, through a const reference.
 */
#include "CShotTimeProgressDialog.h"

#include "CDataExchange.h"
#include "ShotTimeJob.h"
#include "resource.h"

namespace {

constexpr UINT_PTR kPollTimer = 1;
constexpr UINT kPollMilliseconds = 100;

}  // namespace

CShotTimeProgressDialog::CShotTimeProgressDialog(const ShotTimeJob& job, CWnd* parent)
    : CDialog(IDD_SHOT_TIME_PROGRESS, parent), m_job(job)
{
}

const MessageMap* CShotTimeProgressDialog::GetMessageMap() const
{
    static const MessageMap map{
        CDialog::GetThisMessageMap(),
        {
            ON_WM_TIMER(&CShotTimeProgressDialog::OnTimer),
        }};
    return &map;
}

void CShotTimeProgressDialog::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_PROGRESS_TEXT, m_count);
}

BOOL CShotTimeProgressDialog::OnInitDialog()
{
    m_count.Format("%d / %d", m_job.FilesDone(), m_job.FileCount());
    CDialog::OnInitDialog();
    // The timer starts only once the window exists; each tick arrives in OnTimer, which keeps
    // asking until the job is done.
    SetTimer(kPollTimer, kPollMilliseconds);
    return TRUE;
}

// The job reports nothing itself: the window asks it, on its own thread.
void CShotTimeProgressDialog::OnTimer(UINT_PTR id)
{
    if (id != kPollTimer)
        return;
    // A finished job ends the dialog without one more count. The timer is killed first, so no
    // further tick can arrive after EndDialog.
    if (m_job.IsFinished()) {
        KillTimer(kPollTimer);
        EndDialog(IDOK);
        return;
    }
    ShowCount();
}

void CShotTimeProgressDialog::ShowCount()
{
    m_count.Format("%d / %d", m_job.FilesDone(), m_job.FileCount());
    UpdateData(FALSE);
}
