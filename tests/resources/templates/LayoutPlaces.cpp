/*
 * Sizes the dialog first, moving it with repaint on, then moves each listed control with repaint
 * off, swaps which background shows, shows the Calculating strip and ends with one full
 * invalidation. HideResultLabels is a separate step, called after a layout.
 */
#include "LayoutPlaces.h"

#include "TemplateDialogs.h"

namespace templates {

namespace {

// The ten result label ids; their order does not matter, since each is only hidden.
constexpr int kResultLabels[10] = {1077, 1083, 1074, 1081, 1078, 1082, 1072, 1079, 1073, 1080};

}  // namespace

void ApplyLayout(CWnd& dialog, const LayoutPlaces& layout)
{
    CRect window;
    dialog.GetWindowRect(&window);
    CRect sized(window.left, window.top, window.left + layout.windowWidth, window.top + layout.windowHeight);
    dialog.MoveWindow(&sized, TRUE);
    for (const Place& place : layout.places)
        dialog.GetDlgItem(place.id)->MoveWindow(place.x, place.y, place.width, place.height, FALSE);
    dialog.GetDlgItem(layout.hiddenBackground)->ShowWindow(SW_HIDE);
    dialog.GetDlgItem(layout.shownBackground)->ShowWindow(SW_SHOWNORMAL);
    dialog.GetDlgItem(kCalculating)->ShowWindow(SW_SHOW);
    dialog.Invalidate(TRUE);
}

void HideResultLabels(CWnd& dialog)
{
    for (int label : kResultLabels)
        dialog.GetDlgItem(label)->ShowWindow(SW_HIDE);
}

}  // namespace templates
