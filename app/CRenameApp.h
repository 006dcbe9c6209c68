#pragma once
// The application object.

#include "CWinApp.h"
#include "OpenPlan.h"

class CRenameApp : public CWinApp {
public:
    BOOL InitInstance() override;

    // The folder or files the command line named, opened once the main
    // window is up.
    OpenPlan m_startPlan;
};
