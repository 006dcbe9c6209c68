#pragma once
// What the list shows beside an entry, apart from its name: never part of
// the entry's text, so a rename or a search reads the name alone.

#include <string>
#include <string_view>

class EntryNotes {
public:
    virtual ~EntryNotes() = default;
    // UTF-8 for the entry with this text; empty for an entry with nothing
    // beside it. Asked only for the rows in sight.
    virtual std::string NoteFor(std::string_view entry) const = 0;
};
