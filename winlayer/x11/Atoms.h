#pragma once
// The atoms that the window manager conventions (ICCCM, EWMH, Motif hints)
// use, which the connection interns once when it opens.

#include <X11/Xlib.h>

namespace winlayer::x11 {

struct Atoms {
    Atom wmProtocols, wmDeleteWindow, wmState, wmChangeState;
    Atom utf8String;
    Atom netWmName, netWmIcon, netWmPid;
    Atom netWmWindowType, netWmWindowTypeNormal, netWmWindowTypeDialog, netWmWindowTypeUtility;
    Atom netWmState, netWmStateMaximizedVert, netWmStateMaximizedHorz, netWmStateFullscreen, netWmStateHidden;
    Atom netWmStateSkipTaskbar, netWmStateSkipPager, netWmStateModal;
    Atom netWmAllowedActions, netWmActionMaximizeHorz, netWmActionMaximizeVert;
    Atom netWorkarea, netActiveWindow, netSupported, netWmMoveResize;
    Atom motifWmHints;
    Atom wmSelection;  // WM_Sn, owned by the window manager of our screen
    Atom manager;      // a selection's new owner announces itself with it
    Atom netSupportingWmCheck;
    Atom netWmSyncRequest, netWmSyncRequestCounter, netWmFrameDrawn;
};

Atoms InternAtoms(Display* display);

}  // namespace winlayer::x11
