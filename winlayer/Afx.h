#pragma once
// Everything the program's windows are written against.

#include "winlayer/CBitmapButton.h"
#include "winlayer/CButton.h"
#include "winlayer/CCmdTarget.h"
#include "winlayer/CDC.h"
#include "winlayer/CDialog.h"
#include "winlayer/CGdiObject.h"
#include "winlayer/CRect.h"
#include "winlayer/CStatic.h"
#include "winlayer/CString.h"
#include "winlayer/CWinApp.h"
#include "winlayer/CWnd.h"
#include "winlayer/Constants.h"
#include "winlayer/DataExchange.h"
#include "winlayer/MessageMap.h"
#include "winlayer/SystemServices.h"
#include "winlayer/Types.h"
