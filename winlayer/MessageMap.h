#pragma once
// Message maps: each class that declares one has a static table of entries,
// each naming a message (and, for WM_COMMAND, a control id and notification
// code) and a small function that calls the handler with the message's
// parameters unpacked. Every table links to its base class's table; lookup
// walks from the most derived class down.
//
//   BEGIN_MESSAGE_MAP(CMyDlg, CDialog)
//       ON_BN_CLICKED(1000, OnCalculate)
//       ON_WM_PAINT()
//   END_MESSAGE_MAP()

#include "winlayer/Constants.h"
#include "winlayer/Types.h"

class CCmdTarget;

namespace winlayer {

struct MessageMapEntry {
    UINT message;  // 0 ends the table
    UINT code;     // WM_COMMAND: the notification code
    UINT id;       // WM_COMMAND: the control or command id
    LRESULT (*invoke)(CCmdTarget* target, WPARAM wParam, LPARAM lParam);
};

struct MessageMap {
    const MessageMap* (*baseMap)();
    const MessageMapEntry* entries;
};

// The entry for the message in the class's map or a base class's map.
const MessageMapEntry* FindMessageEntry(const MessageMap* map, UINT message, UINT code, UINT id);

}  // namespace winlayer

#define DECLARE_MESSAGE_MAP()                                                  \
protected:                                                                     \
    static const ::winlayer::MessageMap* GetThisMessageMap();                  \
    const ::winlayer::MessageMap* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                 \
    const ::winlayer::MessageMap* theClass::GetMessageMap() const             \
    {                                                                          \
        return GetThisMessageMap();                                            \
    }                                                                          \
    const ::winlayer::MessageMap* theClass::GetThisMessageMap()               \
    {                                                                          \
        using ThisClass [[maybe_unused]] = theClass;                           \
        using TheBaseClass = baseClass;                                        \
        static const ::winlayer::MessageMapEntry entries[] = {

#define END_MESSAGE_MAP()                                                      \
            {0, 0, 0, nullptr}};                                               \
        static const ::winlayer::MessageMap map{&TheBaseClass::GetThisMessageMap, entries}; \
        return &map;                                                           \
    }

#define WINLAYER_HANDLER(body)                                                 \
    [](CCmdTarget* target [[maybe_unused]], WPARAM wParam [[maybe_unused]],   \
       LPARAM lParam [[maybe_unused]]) -> LRESULT {                            \
        [[maybe_unused]] auto* self = static_cast<ThisClass*>(target);         \
        body;                                                                  \
    }

#define ON_COMMAND(commandId, memberFxn)                                       \
    {::WM_COMMAND, 0u, UINT(commandId), WINLAYER_HANDLER(self->memberFxn(); return 0)},

#define ON_BN_CLICKED(controlId, memberFxn)                                    \
    {::WM_COMMAND, ::BN_CLICKED, UINT(controlId), WINLAYER_HANDLER(self->memberFxn(); return 0)},

#define ON_MESSAGE(message, memberFxn)                                         \
    {UINT(message), 0u, 0u, WINLAYER_HANDLER(return self->memberFxn(wParam, lParam))},

#define ON_WM_PAINT()                                                          \
    {::WM_PAINT, 0u, 0u, WINLAYER_HANDLER(self->OnPaint(); return 0)},

#define ON_WM_QUERYDRAGICON()                                                  \
    {::WM_QUERYDRAGICON, 0u, 0u,                                               \
     WINLAYER_HANDLER(return reinterpret_cast<LRESULT>(self->OnQueryDragIcon()))},

#define ON_WM_SYSCOMMAND()                                                     \
    {::WM_SYSCOMMAND, 0u, 0u, WINLAYER_HANDLER(self->OnSysCommand(UINT(wParam), lParam); return 0)},

#define ON_WM_GETMINMAXINFO()                                                  \
    {::WM_GETMINMAXINFO, 0u, 0u,                                               \
     WINLAYER_HANDLER(self->OnGetMinMaxInfo(reinterpret_cast<MINMAXINFO*>(lParam)); return 0)},
