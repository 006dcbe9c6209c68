#pragma once
// The file each entry of a list stands for, by the entry's name, as the
// folder showed it when the entry was listed: a rename moves only that file,
// never a link, folder or other file put under the name since.
//
// Kept small, since a list may hold a million entries: a record is the
// name's 64-bit hash and the identity. Two names of one hash share a record,
// the later one's; the other name's file then matches nothing and its rename
// is refused, never let through to the wrong file.

#include "CString.h"
#include "FileIdentity.h"

#include <cstdint>
#include <optional>
#include <vector>

class EntryIdentities {
public:
    EntryIdentities() = default;
    ~EntryIdentities();
    EntryIdentities(const EntryIdentities&) = delete;
    EntryIdentities& operator=(const EntryIdentities&) = delete;

    void Clear();
    // The entry name stands for identity from now on.
    void Remember(const CString& name, const FileIdentity& identity);
    // What name stands for, or nullopt when it was never remembered.
    std::optional<FileIdentity> Find(const CString& name) const;
    // Sorts in what was remembered since, which the first lookup after many
    // records would do: a listing calls it once it is done, so that the
    // first rename after it does not wait.
    void Settle() const;

private:
    struct Record {
        std::uint64_t hash;
        FileIdentity identity;
    };

    // One record per hash, in hash order.
    mutable std::vector<Record> m_settled;
    // Remembered since, newest last: a listing's records, then one per rename.
    mutable std::vector<Record> m_recent;
};
