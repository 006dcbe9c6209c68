/*
 * Declares the entries of a class's message table. Each entry pairs a message kind with a handler;
 * command entries also carry a control id and a notification code. The handler is type-erased: it
 * casts the target back to the class that declared it and unpacks WPARAM and LPARAM into the
 * member function's arguments. A MessageMap holds one class's entries and a pointer to its base
 * class's table, and routing walks that chain starting from the most derived table. The ON_ macros
 * build entries for use inside a class's static table.
 */
#pragma once
// Routing tables from control notifications, menu commands and window
// messages to handlers, one static table per class chained to its base's.

#include "DroppedData.h"
#include "Win32Types.h"

#include <functional>
#include <initializer_list>
#include <vector>

class CCmdTarget;

enum class MessageKind {
    Command,       // a control notification or a menu command (id, code)
    SysCommand,    // a system-menu command (wParam = command)
    Paint,
    QueryDragIcon,
    DropFiles,     // lParam = HDROP
    DropQuery,     // wParam = HDROP, lParam = DropVerdict*
    Timer,         // wParam = the timer's id
};

struct MessageMapEntry {
    MessageKind kind;
    // id and code only take part in matching for Command entries. For every other kind, routing
    // takes the first entry of that kind it finds.
    int id;
    int code;
    // The static_cast to T in each factory requires that the entry is only ever routed to an
    // object of T or of a class derived from it.
    std::function<LRESULT(CCmdTarget&, WPARAM, LPARAM)> handler;

    template <class T>
    static MessageMapEntry Command(int id, int code, void (T::*fn)())
    {
        return {MessageKind::Command, id, code, [fn](CCmdTarget& t, WPARAM, LPARAM) -> LRESULT {
                    (static_cast<T&>(t).*fn)();
                    return 0;
                }};
    }

    template <class T>
    static MessageMapEntry SysCommand(void (T::*fn)(UINT, LPARAM))
    {
        return {MessageKind::SysCommand, 0, 0, [fn](CCmdTarget& t, WPARAM w, LPARAM l) -> LRESULT {
                    (static_cast<T&>(t).*fn)(static_cast<UINT>(w), l);
                    return 0;
                }};
    }

    template <class T>
    static MessageMapEntry Paint(void (T::*fn)())
    {
        return {MessageKind::Paint, 0, 0, [fn](CCmdTarget& t, WPARAM, LPARAM) -> LRESULT {
                    (static_cast<T&>(t).*fn)();
                    return 0;
                }};
    }

    template <class T>
    static MessageMapEntry QueryDragIcon(HCURSOR (T::*fn)())
    {
        return {MessageKind::QueryDragIcon, 0, 0, [fn](CCmdTarget& t, WPARAM, LPARAM) -> LRESULT {
                    // The cursor handle travels back through LRESULT as a pointer value. Every
                    // other kind returns 0.
                    return reinterpret_cast<LRESULT>((static_cast<T&>(t).*fn)());
                }};
    }

    template <class T>
    static MessageMapEntry DropFiles(void (T::*fn)(HDROP))
    {
        return {MessageKind::DropFiles, 0, 0, [fn](CCmdTarget& t, WPARAM, LPARAM l) -> LRESULT {
                    (static_cast<T&>(t).*fn)(reinterpret_cast<HDROP>(l));
                    return 0;
                }};
    }

    template <class T>
    static MessageMapEntry DropQuery(void (T::*fn)(HDROP, DropVerdict*))
    {
        return {MessageKind::DropQuery, 0, 0, [fn](CCmdTarget& t, WPARAM w, LPARAM l) -> LRESULT {
                    (static_cast<T&>(t).*fn)(reinterpret_cast<HDROP>(w), reinterpret_cast<DropVerdict*>(l));
                    return 0;
                }};
    }
};

// Unlike the other factories this is a free function, and ON_WM_TIMER uses it. The timer's id
// comes from wParam.
template <class T>
MessageMapEntry TimerEntry(void (T::*fn)(UINT_PTR))
{
    return {MessageKind::Timer, 0, 0, [fn](CCmdTarget& t, WPARAM w, LPARAM) -> LRESULT {
                (static_cast<T&>(t).*fn)(static_cast<UINT_PTR>(w));
                return 0;
            }};
}

struct MessageMap {
    // A null base ends the chain. CCmdTarget's table is the only one here with no base.
    const MessageMap* base;
    std::vector<MessageMapEntry> entries;
};

// ON_COMMAND uses BN_CLICKED as its code, so a menu command and a button click with the same id
// reach the same entry. BuildMenuBar dispatches menu items with BN_CLICKED for exactly this
// reason.
#define ON_COMMAND(id, fn) MessageMapEntry::Command((id), BN_CLICKED, (fn))
#define ON_BN_CLICKED(id, fn) MessageMapEntry::Command((id), BN_CLICKED, (fn))
#define ON_LBN_DBLCLK(id, fn) MessageMapEntry::Command((id), LBN_DBLCLK, (fn))
#define ON_LBN_SETFOCUS(id, fn) MessageMapEntry::Command((id), LBN_SETFOCUS, (fn))
#define ON_EN_CHANGE(id, fn) MessageMapEntry::Command((id), EN_CHANGE, (fn))
#define ON_WM_SYSCOMMAND(fn) MessageMapEntry::SysCommand(fn)
#define ON_WM_PAINT(fn) MessageMapEntry::Paint(fn)
#define ON_WM_QUERYDRAGICON(fn) MessageMapEntry::QueryDragIcon(fn)
#define ON_WM_DROPFILES(fn) MessageMapEntry::DropFiles(fn)
#define ON_WM_DROPQUERY(fn) MessageMapEntry::DropQuery(fn)
#define ON_WM_TIMER(fn) TimerEntry(fn)
