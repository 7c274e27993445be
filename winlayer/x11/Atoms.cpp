/*
 * Interns the atoms of the Atoms struct one XInternAtom call at a time and returns them filled in;
 * each call is a round trip to the server.
 */
#include "winlayer/x11/Atoms.h"

#include <string>

namespace winlayer::x11 {

Atoms InternAtoms(Display* display)
{
    // The window manager selection is per screen: on screen 0 the name is WM_S0.
    std::string selection = "WM_S" + std::to_string(DefaultScreen(display));
    // only_if_exists is False, so a name no client has used yet is still given an atom rather than
    // None.
    auto intern = [display](const char* name) { return XInternAtom(display, name, False); };
    Atoms a;
    a.wmProtocols = intern("WM_PROTOCOLS");
    a.wmDeleteWindow = intern("WM_DELETE_WINDOW");
    a.wmState = intern("WM_STATE");
    a.wmChangeState = intern("WM_CHANGE_STATE");
    // UTF8_STRING is the property type of the UTF-8 title written to _NET_WM_NAME.
    a.utf8String = intern("UTF8_STRING");
    a.netWmName = intern("_NET_WM_NAME");
    a.netWmIcon = intern("_NET_WM_ICON");
    a.netWmPid = intern("_NET_WM_PID");
    a.netWmWindowType = intern("_NET_WM_WINDOW_TYPE");
    a.netWmWindowTypeNormal = intern("_NET_WM_WINDOW_TYPE_NORMAL");
    a.netWmWindowTypeDialog = intern("_NET_WM_WINDOW_TYPE_DIALOG");
    a.netWmWindowTypeUtility = intern("_NET_WM_WINDOW_TYPE_UTILITY");
    a.netWmState = intern("_NET_WM_STATE");
    a.netWmStateMaximizedVert = intern("_NET_WM_STATE_MAXIMIZED_VERT");
    a.netWmStateMaximizedHorz = intern("_NET_WM_STATE_MAXIMIZED_HORZ");
    a.netWmStateFullscreen = intern("_NET_WM_STATE_FULLSCREEN");
    a.netWmStateHidden = intern("_NET_WM_STATE_HIDDEN");
    a.netWmStateSkipTaskbar = intern("_NET_WM_STATE_SKIP_TASKBAR");
    a.netWmStateSkipPager = intern("_NET_WM_STATE_SKIP_PAGER");
    a.netWmStateModal = intern("_NET_WM_STATE_MODAL");
    a.netWmAllowedActions = intern("_NET_WM_ALLOWED_ACTIONS");
    a.netWmActionMaximizeHorz = intern("_NET_WM_ACTION_MAXIMIZE_HORZ");
    a.netWmActionMaximizeVert = intern("_NET_WM_ACTION_MAXIMIZE_VERT");
    a.netWorkarea = intern("_NET_WORKAREA");
    a.netActiveWindow = intern("_NET_ACTIVE_WINDOW");
    a.netSupported = intern("_NET_SUPPORTED");
    a.netWmMoveResize = intern("_NET_WM_MOVERESIZE");
    a.motifWmHints = intern("_MOTIF_WM_HINTS");
    // selection is still alive here, so its c_str() stays valid for the call.
    a.wmSelection = intern(selection.c_str());
    a.manager = intern("MANAGER");
    a.netSupportingWmCheck = intern("_NET_SUPPORTING_WM_CHECK");
    a.netWmSyncRequest = intern("_NET_WM_SYNC_REQUEST");
    a.netWmSyncRequestCounter = intern("_NET_WM_SYNC_REQUEST_COUNTER");
    a.netWmFrameDrawn = intern("_NET_WM_FRAME_DRAWN");
    return a;
}

}  // namespace winlayer::x11
