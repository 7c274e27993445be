/*
 * Binds the fixture's help command and button ids to the handlers of TestApp and TestDialog, and
 * reads a control's rectangle from the dialog's window.
 */
#include "TestDialogs.h"

BEGIN_MESSAGE_MAP(TestApp, CWinApp)
    ON_COMMAND(ID_HELP, OnHelpCommand)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(TestDialog, CDialog)
    ON_BN_CLICKED(fixture::kButtonA, OnA)
    ON_BN_CLICKED(fixture::kButtonB, OnB)
    ON_BN_CLICKED(fixture::kButtonC, OnC)
    ON_BN_CLICKED(fixture::kButtonUnder, OnUnder)
    ON_BN_CLICKED(fixture::kPushButton, OnPush)
    ON_BN_CLICKED(fixture::kNestedButton, OnNested)
    ON_WM_SYSCOMMAND()
    ON_WM_PAINT()
    ON_WM_QUERYDRAGICON()
    ON_WM_GETMINMAXINFO()
END_MESSAGE_MAP()

winlayer::PixelRect ControlRect(const CWnd& dialog, int id)
{
    // GetSafeHwnd yields the layer's window object here, so the control is found among that
    // window's children by id.
    return dialog.GetSafeHwnd()->ChildById(id)->Rect();
}
