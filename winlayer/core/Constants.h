/*
 * Defines every named constant of the layer once, as an unsigned 32-bit value, from one list
 * shared by code and the resource compiler. Adding a pair to WINLAYER_CONSTANTS makes the name
 * usable in C++ and in resource scripts alike. Expanding the list with a different X gives another
 * view of the same pairs, as the resource compiler does to resolve names.
 */
#pragma once
// The named constants of the window layer, with the values that the Windows
// headers give them, so that code and the resource script can spell them as
// usual. The list is an X-macro: the resource compiler reads the same list to
// resolve the names it meets in a script.

#include <cstdint>

// Not every group is a set of bit flags. Window styles, extended styles and the alignment bits of
// button styles combine with OR, but the low four bits of a button style, the low static styles,
// show commands and system commands are plain numbers to compare. SS_ICON (3), tested bit by bit,
// would read as SS_CENTER | SS_RIGHT. Some flags are unions of others: WS_CAPTION is WS_BORDER |
// WS_DLGFRAME (0x00800000 | 0x00400000 = 0x00C00000), so a caption needs (style & WS_CAPTION) ==
// WS_CAPTION, since a border alone already makes the AND nonzero.
#define WINLAYER_CONSTANTS(X)                                                  \
    /* window styles */                                                        \
    X(WS_OVERLAPPED, 0x00000000u) X(WS_POPUP, 0x80000000u)                    \
    X(WS_CHILD, 0x40000000u) X(WS_MINIMIZE, 0x20000000u)                      \
    X(WS_VISIBLE, 0x10000000u) X(WS_DISABLED, 0x08000000u)                    \
    X(WS_CLIPSIBLINGS, 0x04000000u) X(WS_CLIPCHILDREN, 0x02000000u)           \
    X(WS_MAXIMIZE, 0x01000000u) X(WS_CAPTION, 0x00C00000u)                    \
    X(WS_BORDER, 0x00800000u) X(WS_DLGFRAME, 0x00400000u)                     \
    X(WS_VSCROLL, 0x00200000u) X(WS_HSCROLL, 0x00100000u)                     \
    X(WS_SYSMENU, 0x00080000u) X(WS_THICKFRAME, 0x00040000u)                  \
    X(WS_GROUP, 0x00020000u) X(WS_TABSTOP, 0x00010000u)                       \
    X(WS_MINIMIZEBOX, 0x00020000u) X(WS_MAXIMIZEBOX, 0x00010000u)             \
    /* extended window styles */                                               \
    X(WS_EX_DLGMODALFRAME, 0x00000001u) X(WS_EX_NOPARENTNOTIFY, 0x00000004u)  \
    X(WS_EX_TOPMOST, 0x00000008u) X(WS_EX_ACCEPTFILES, 0x00000010u)           \
    X(WS_EX_TRANSPARENT, 0x00000020u) X(WS_EX_TOOLWINDOW, 0x00000080u)        \
    X(WS_EX_WINDOWEDGE, 0x00000100u) X(WS_EX_CLIENTEDGE, 0x00000200u)         \
    X(WS_EX_CONTEXTHELP, 0x00000400u) X(WS_EX_CONTROLPARENT, 0x00010000u)     \
    X(WS_EX_STATICEDGE, 0x00020000u) X(WS_EX_APPWINDOW, 0x00040000u)          \
    /* button styles */                                                        \
    X(BS_PUSHBUTTON, 0x0000u) X(BS_DEFPUSHBUTTON, 0x0001u)                    \
    X(BS_CHECKBOX, 0x0002u) X(BS_AUTOCHECKBOX, 0x0003u)                       \
    X(BS_GROUPBOX, 0x0007u) X(BS_OWNERDRAW, 0x000Bu) X(BS_BITMAP, 0x0080u)    \
    X(BS_LEFT, 0x0100u) X(BS_RIGHT, 0x0200u) X(BS_CENTER, 0x0300u)            \
    X(BS_TOP, 0x0400u) X(BS_BOTTOM, 0x0800u) X(BS_VCENTER, 0x0C00u)           \
    X(BS_MULTILINE, 0x2000u) X(BS_NOTIFY, 0x4000u) X(BS_FLAT, 0x8000u)        \
    /* static styles */                                                        \
    X(SS_LEFT, 0x0000u) X(SS_CENTER, 0x0001u) X(SS_RIGHT, 0x0002u)            \
    X(SS_ICON, 0x0003u) X(SS_BLACKRECT, 0x0004u) X(SS_BITMAP, 0x000Eu)        \
    X(SS_NOTIFY, 0x0100u) X(SS_CENTERIMAGE, 0x0200u)                          \
    X(SS_REALSIZEIMAGE, 0x0800u) X(SS_SUNKEN, 0x1000u)                        \
    /* dialog styles */                                                        \
    X(DS_ABSALIGN, 0x0001u) X(DS_SYSMODAL, 0x0002u) X(DS_3DLOOK, 0x0004u)     \
    X(DS_FIXEDSYS, 0x0008u) X(DS_NOFAILCREATE, 0x0010u)                       \
    X(DS_LOCALEDIT, 0x0020u) X(DS_SETFONT, 0x0040u)                           \
    X(DS_MODALFRAME, 0x0080u) X(DS_NOIDLEMSG, 0x0100u)                        \
    X(DS_SETFOREGROUND, 0x0200u) X(DS_CONTROL, 0x0400u)                       \
    X(DS_CENTER, 0x0800u) X(DS_CENTERMOUSE, 0x1000u)                          \
    X(DS_CONTEXTHELP, 0x2000u)                                                \
    /* show commands */                                                        \
    X(SW_HIDE, 0u) X(SW_SHOWNORMAL, 1u) X(SW_SHOWMINIMIZED, 2u)               \
    X(SW_SHOWMAXIMIZED, 3u) X(SW_SHOWNOACTIVATE, 4u) X(SW_SHOW, 5u)           \
    X(SW_MINIMIZE, 6u) X(SW_SHOWMINNOACTIVE, 7u) X(SW_SHOWNA, 8u)             \
    X(SW_RESTORE, 9u) X(SW_SHOWDEFAULT, 10u)                                  \
    /* system commands */                                                      \
    X(SC_SIZE, 0xF000u) X(SC_MOVE, 0xF010u) X(SC_MINIMIZE, 0xF020u)           \
    X(SC_MAXIMIZE, 0xF030u) X(SC_CLOSE, 0xF060u) X(SC_KEYMENU, 0xF100u)       \
    X(SC_RESTORE, 0xF120u)                                                    \
    /* messages */                                                             \
    X(WM_CREATE, 0x0001u) X(WM_DESTROY, 0x0002u) X(WM_MOVE, 0x0003u)          \
    X(WM_SIZE, 0x0005u) X(WM_ACTIVATE, 0x0006u) X(WM_SETFOCUS, 0x0007u)       \
    X(WM_KILLFOCUS, 0x0008u) X(WM_ENABLE, 0x000Au) X(WM_SETTEXT, 0x000Cu)     \
    X(WM_GETTEXT, 0x000Du) X(WM_PAINT, 0x000Fu) X(WM_CLOSE, 0x0010u)          \
    X(WM_ERASEBKGND, 0x0014u) X(WM_SHOWWINDOW, 0x0018u)                       \
    X(WM_GETMINMAXINFO, 0x0024u) X(WM_ICONERASEBKGND, 0x0027u)                \
    X(WM_DRAWITEM, 0x002Bu) X(WM_SETFONT, 0x0030u) X(WM_GETFONT, 0x0031u)     \
    X(WM_QUERYDRAGICON, 0x0037u) X(WM_NOTIFY, 0x004Eu) X(WM_HELP, 0x0053u)    \
    X(WM_SETICON, 0x0080u) X(WM_NCDESTROY, 0x0082u) X(WM_KEYDOWN, 0x0100u)    \
    X(WM_KEYUP, 0x0101u) X(WM_CHAR, 0x0102u) X(WM_INITDIALOG, 0x0110u)        \
    X(WM_COMMAND, 0x0111u) X(WM_SYSCOMMAND, 0x0112u)                          \
    X(WM_LBUTTONDOWN, 0x0201u) X(WM_LBUTTONUP, 0x0202u)                       \
    X(WM_CAPTURECHANGED, 0x0215u)                                             \
    /* notifications, results, hit tests, metrics */                           \
    X(BN_CLICKED, 0u) X(MB_OK, 0x0000u) X(MB_ICONSTOP, 0x0010u)               \
    X(MB_ICONEXCLAMATION, 0x0030u) X(MB_ICONINFORMATION, 0x0040u)             \
    X(IDOK, 1u) X(IDCANCEL, 2u) X(HTCAPTION, 2u) X(ID_HELP, 0xE146u)          \
    X(SM_CXSCREEN, 0u) X(SM_CYSCREEN, 1u) X(SM_CXICON, 11u) X(SM_CYICON, 12u) \
    X(ICON_SMALL, 0u) X(ICON_BIG, 1u)                                          \
    /* virtual keys */                                                         \
    X(VK_TAB, 0x09u) X(VK_RETURN, 0x0Du) X(VK_SHIFT, 0x10u)                   \
    X(VK_ESCAPE, 0x1Bu) X(VK_SPACE, 0x20u) X(VK_F1, 0x70u)                    \
    /* static control messages and image kinds */                              \
    X(STM_SETIMAGE, 0x0172u) X(STM_GETIMAGE, 0x0173u)                         \
    X(IMAGE_BITMAP, 0u) X(IMAGE_ICON, 1u)                                     \
    /* shell errors (results of 32 and below mean failure) */                  \
    X(SE_ERR_FNF, 2u) X(SE_ERR_NOASSOC, 31u)

// Each constant is inline, so every translation unit that includes the header shares one object.
// Being unsigned, a comparison with a signed int converts the int, so -1 compares equal to
// 0xFFFFFFFF.
#define WINLAYER_DEFINE_CONSTANT(name, value) inline constexpr std::uint32_t name = value;
// Gives one definition per name, so a name listed twice fails to compile. Equal values under
// different names are allowed: WS_GROUP and WS_MINIMIZEBOX share 0x00020000, IDCANCEL and
// HTCAPTION are both 2, and BN_CLICKED and MB_OK are both 0. What such a value means depends on
// where it is read.
WINLAYER_CONSTANTS(WINLAYER_DEFINE_CONSTANT)
#undef WINLAYER_DEFINE_CONSTANT
