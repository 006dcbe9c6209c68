/*
 * Root of every message-table chain, together with the routing that walks it. Routing starts at
 * the object's most derived table and moves toward its bases, calling the first matching handler.
 */
#include "CCmdTarget.h"

const MessageMap* CCmdTarget::GetThisMessageMap()
{
    // Empty and without a base, so every chain ends here.
    static const MessageMap map{nullptr, {}};
    return &map;
}

const MessageMap* CCmdTarget::GetMessageMap() const
{
    return GetThisMessageMap();
}

static bool Matches(const MessageMapEntry& entry, MessageKind kind, int id, int code)
{
    if (entry.kind != kind)
        return false;
    // Kinds other than Command match on kind alone, so the first such entry in the most derived
    // table wins.
    if (kind != MessageKind::Command)
        return true;
    return entry.id == id && entry.code == code;
}

bool CCmdTarget::RouteMessage(MessageKind kind, int id, int code, WPARAM wParam, LPARAM lParam)
{
    for (const MessageMap* map = GetMessageMap(); map; map = map->base) {
        for (const MessageMapEntry& entry : map->entries) {
            if (!Matches(entry, kind, id, code))
                continue;
            // The handler's LRESULT is discarded. A true return means only that some entry handled
            // the message.
            entry.handler(*this, wParam, lParam);
            return true;
        }
    }
    return false;
}
