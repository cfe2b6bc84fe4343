/*
 * Checks wildcard masks with *, ? and bracketed sets against whole texts, with case taken into
 * account.
 */
#include "common/wildcard.h"

#include "qt_print.h"

#include <gtest/gtest.h>

namespace {

TEST(Wildcard, Table) {
    // A mask must cover the text to its end, so "part*.db" refuses "part12.db_samples". Inside
    // brackets ^ negates, and a backslash makes the hyphen literal or stands for a tab. A bracket
    // that is never closed matches nothing.
    struct Case {
        const char* mask;
        const char* text;
        bool matches;
    } cases[] = {
        {"part*.db", "part12.db", true},
        {"part*.db", "part.db", true},
        {"part*.db", "Part12.db", false},
        {"part*.db", "part12.db_samples", false},
        {"g?_*", "g1_2012", true},
        {"g?_*", "g12_2012", false},
        {"g[0-9]_*", "g7_x", true},
        {"g[0-9]_*", "gx_x", false},
        {"g[^0-9]_*", "gx_x", true},
        {"[abc]", "b", true},
        {"[a\\-c]", "-", true},
        {"[a\\-c]", "b", false},
        {"a[\\t]b", "a\tb", true},
        {"*", "", true},
        {"?", "", false},
        {"a*b*c", "axxbyyc", true},
        {"a*b*c", "axxbyy", false},
        {"[ab", "a", false},
        {"main_log.*", "main_log.bin_logs", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MatchesWildcard(QString::fromLatin1(c.mask), QString::fromLatin1(c.text)),
                  c.matches)
            << c.mask << " vs " << c.text;
}

} // namespace
