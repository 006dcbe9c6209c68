// The file each listed entry stands for, kept by the name's hash: every name
// gives back what it was last given, through the records sorted in along the
// way, for lists far longer than the few records searched one by one.

#include "EntryIdentities.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

namespace {

TEST(EntryIdentities, EachNameGivesWhatItWasLastGiven)
{
    struct Row {
        const char* label;
        int listed;   // names remembered as a listing does
        int distinct; // of them, the later ones giving earlier names again
        int renamed;  // then names remembered again, one by one, as renames do
        bool settled; // the listing sorted in at once, as a scan does
    };
    const Row rows[] = {
        {"a short list", 5, 5, 3, false},
        {"a listing past the records searched one by one", 5000, 5000, 0, false},
        {"renames past them too", 2000, 2000, 700, false},
        {"a listing sorted in at once, then renames", 70000, 70000, 700, true},
        {"a listing giving names twice, sorted in at once", 70000, 40000, 0, true},
        {"nothing", 0, 0, 0, false},
        {"nothing sorted in", 0, 0, 0, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        EntryIdentities identities;
        std::map<std::string, FileIdentity> expected;
        const auto remember = [&](const std::string& name, std::uint64_t inode) {
            identities.Remember(CString::FromBytes(name), {7, inode});
            expected[name] = {7, inode};
        };
        for (int i = 0; i < row.listed; ++i)
            remember("IMG_" + std::to_string(i % row.distinct) + ".JPG", static_cast<std::uint64_t>(i) + 1);
        if (row.settled)
            identities.Settle();
        // Each rename gives a listed name a new file, and a new name one.
        for (int i = 0; i < row.renamed; ++i) {
            remember("IMG_" + std::to_string(i * 2 % (row.listed + 1)) + ".JPG", 100'000 + i);
            remember("renamed " + std::to_string(i), 200'000 + i);
            ASSERT_EQ(identities.Find(CString::FromBytes("renamed " + std::to_string(i)))->inode,
                      static_cast<std::uint64_t>(200'000 + i));
        }
        for (const auto& [name, identity] : expected)
            EXPECT_EQ(identities.Find(CString::FromBytes(name)), identity) << name;
        EXPECT_FALSE(identities.Find("never listed")) << "a name never remembered stands for nothing";
        identities.Clear();
        EXPECT_FALSE(identities.Find("IMG_1.JPG")) << "cleared";
    }
}

}  // namespace
