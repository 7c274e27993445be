#pragma once
// System metrics and the shell.

#include "winlayer/Types.h"

// SM_CXICON and SM_CYICON are 32; the screen's size comes from the backend.
int GetSystemMetrics(int index);

// Opens a document or web address with the verb "open" (or no verb) in the
// user's viewer. Returns a value above 32 on success, an error code otherwise.
// The backend is handed the call with all its arguments (Backend::Launch).
HINSTANCE ShellExecuteA(HWND window, LPCSTR verb, LPCSTR file, LPCSTR parameters, LPCSTR directory, INT showCommand);
