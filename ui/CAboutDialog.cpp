/*
 * Shows the about box with "Sorabun " and the loaded IDS_VERSION string in its version field.
 */
#include "CAboutDialog.h"

#include "CDataExchange.h"
#include "LoadString.h"
#include "resource.h"

CAboutDialog::CAboutDialog() : CDialog(IDD_ABOUTBOX) {}

void CAboutDialog::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_VERSION_TEXT, m_versionText);
}

BOOL CAboutDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    CString version;
    LoadString(version, IDS_VERSION);
    m_versionText = CString("Sorabun ") + version;
    // Writes m_versionText into IDC_VERSION_TEXT through DoDataExchange.
    UpdateData(FALSE);
    return TRUE;
}
