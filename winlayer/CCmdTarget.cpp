/*
 * Finds and runs message handlers by searching a map's entries in order, then its base map's, up
 * the chain. OnCmdMsg looks up the WM_COMMAND entry for an id and code and invokes it. The root
 * map is empty, so a target without its own map handles nothing.
 */
#include "winlayer/CCmdTarget.h"

namespace winlayer {

const MessageMapEntry* FindMessageEntry(const MessageMap* map, UINT message, UINT code, UINT id)
{
    for (; map; map = map->baseMap ? map->baseMap() : nullptr) {
        for (const MessageMapEntry* entry = map->entries; entry && entry->message; ++entry) {
            if (entry->message != message)
                continue;
            // Commands must match both id and notification code; other messages match by message
            // alone.
            if (message == WM_COMMAND && (entry->id != id || entry->code != code))
                continue;
            return entry;
        }
    }
    return nullptr;
}

}  // namespace winlayer

const ::winlayer::MessageMap* CCmdTarget::GetThisMessageMap()
{
    static const ::winlayer::MessageMapEntry entries[] = {{0, 0, 0, nullptr}};
    static const ::winlayer::MessageMap map{nullptr, entries};
    return &map;
}

const ::winlayer::MessageMap* CCmdTarget::GetMessageMap() const
{
    return GetThisMessageMap();
}

BOOL CCmdTarget::OnCmdMsg(UINT id, UINT code)
{
    const auto* entry = ::winlayer::FindMessageEntry(GetMessageMap(), WM_COMMAND, code, id);
    if (!entry)
        return FALSE;
    entry->invoke(this, MAKEWPARAM(id, code), 0);
    return TRUE;
}
