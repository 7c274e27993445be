/*
 * Gives the test dialogs one-colour button pictures, their control bindings and init hooks, and
 * reads a shown dialog's children and focus. MakePicture builds a picture in memory, and
 * UsePicture puts it on a KnownColourButton. CDialog::OnInitDialog runs DoDataExchange, so a
 * test's onInit hook already sees the bound members. ChildIds and TabWalk need the dialog to be a
 * window already, so they belong in the action that RunShown queues.
 */
#include "TemplateDialogs.h"

#include "winlayer/core/DialogWindow.h"
#include "winlayer/core/GdiObjects.h"

namespace templates {

void MakePicture(CBitmap& bitmap, int width, int height, winlayer::Rgb colour)
{
    // Frees any picture already held, so that a second call replaces the old picture and Attach
    // gets an empty CBitmap.
    bitmap.DeleteObject();
    bitmap.Attach(winlayer::CreateBitmapObject(winlayer::Image(width, height, colour)));
}

void KnownColourButton::UsePicture(int width, int height, winlayer::Rgb colour)
{
    LoadBitmaps(0);  // drops all four pictures
    MakePicture(m_bitmap, width, height, colour);
    // Only a button that is already a window can be invalidated; before that there is nothing on
    // screen to redraw.
    if (m_hWnd)
        Invalidate();
}

BEGIN_MESSAGE_MAP(MainTemplateDialog, CDialog)
    ON_BN_CLICKED(kCalculate, OnCalculate)
    ON_BN_CLICKED(kUndo, OnUndo)
    ON_BN_CLICKED(kNew, OnNew)
    ON_BN_CLICKED(kMode, OnMode)
    ON_BN_CLICKED(kHome, OnHome)
    ON_BN_CLICKED(kHelp, OnHelpButton)
    ON_BN_CLICKED(kCalculating, OnCalculating)
END_MESSAGE_MAP()

void MainTemplateDialog::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, kCalculate, m_calculate);
    DDX_Control(exchange, kNew, m_new);
    DDX_Control(exchange, kHelp, m_help);
    DDX_Control(exchange, kCalculating, m_calculating);
    DDX_Control(exchange, kCompactBackground, m_compactBackground);
    DDX_Control(exchange, kTableBackground, m_tableBackground);
}

BOOL MainTemplateDialog::OnInitDialog()
{
    // The base call exchanges data first, so onInit runs on controls that are already bound.
    CDialog::OnInitDialog();
    if (onInit)
        onInit(*this);
    // TRUE leaves the default focus to the dialog.
    return TRUE;
}

BOOL HelpTemplateDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (onInit)
        onInit(*this);
    return TRUE;
}

std::vector<int> ChildIds(const CWnd& dialog)
{
    std::vector<int> ids;
    for (const auto& child : dialog.GetSafeHwnd()->Children())
        ids.push_back(child->Id());
    return ids;
}

std::vector<int> TabWalk(winlayer::HeadlessBackend& backend, const CWnd& dialog, std::size_t presses)
{
    const winlayer::DialogWindow* window = dialog.GetSafeHwnd()->AsDialog();
    // 0 stands for no focused control, so every step still adds exactly one entry.
    auto focusId = [window] { return window->Focus() ? window->Focus()->Id() : 0; };
    // The first entry is the focus before any key, so the result holds presses + 1 ids.
    std::vector<int> visited{focusId()};
    for (std::size_t i = 0; i < presses; ++i) {
        backend.PressKey(VK_TAB);
        visited.push_back(focusId());
    }
    return visited;
}

}  // namespace templates
