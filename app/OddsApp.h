#pragma once
// The application: it runs the main window modally and ends with it, so the
// program never enters a message loop of its own.

#include "winlayer/Afx.h"

class COddsApp : public CWinApp {
public:
    COddsApp();

    BOOL InitInstance() override;

    DECLARE_MESSAGE_MAP()
};
