#pragma once
// The root of everything that takes commands: the application and windows.

#include "winlayer/MessageMap.h"

class CObject {
public:
    virtual ~CObject() = default;
};

class CCmdTarget : public CObject {
public:
    // Runs the handler of command id with this notification code from this
    // object's map; false when the map has none.
    virtual BOOL OnCmdMsg(UINT id, UINT code);

protected:
    static const ::winlayer::MessageMap* GetThisMessageMap();
    virtual const ::winlayer::MessageMap* GetMessageMap() const;
};
