/*
 * Tests a whole text against a mask with "*", "?" and bracketed sets. A recursive matcher walks
 * mask and text side by side and tries the possible lengths for each run of stars. Sets go to a
 * helper that moves the mask position past them. Comparison is by character code, so case counts,
 * and backslash escapes work only inside sets.
 */
#include "common/wildcard.h"

namespace {

QChar EscapedChar(QChar c) {
    switch (c.unicode()) {
    case 'b':
        return QChar(8);
    case 'e':
        return QChar(27);
    case 'f':
        return QChar(12);
    case 'n':
        return QChar(10);
    case 'r':
        return QChar(13);
    case 't':
        return QChar(9);
    case 'v':
        return QChar(11);
    default:
        return c;
    }
}

// Matches c against the set that starts after "[" at m; sets m past the closing "]".
// Returns false for a set without its "]", which then matches nothing.
bool MatchSet(const QString& mask, int& m, QChar c, bool& matched) {
    bool negate = false;
    // "^" negates only as the first character of the set; later it stands for itself.
    if (m < mask.size() && mask[m] == u'^') {
        negate = true;
        ++m;
    }
    matched = false;
    // The first unescaped "]" ends the set, so "[]" matches no character and "[^]" matches any
    // one.
    while (m < mask.size() && mask[m] != u']') {
        QChar low = mask[m++];
        if (low == u'\\' && m < mask.size())
            low = EscapedChar(mask[m++]);
        QChar high = low;
        // A "-" right before "]" is not a range: "[a-]" matches "a" or "-", while "[a-f]" covers a
        // to f.
        if (m + 1 < mask.size() && mask[m] == u'-' && mask[m + 1] != u']') {
            high = mask[m + 1];
            m += 2;
            if (high == u'\\' && m < mask.size())
                high = EscapedChar(mask[m++]);
        }
        if (c >= low && c <= high)
            matched = true;
    }
    if (m >= mask.size())
        return false;
    ++m;
    // Flips the result for a negated set.
    matched = matched != negate;
    return true;
}

bool Match(const QString& mask, int m, const QString& text, int t) {
    while (m < mask.size()) {
        const QChar c = mask[m];
        if (c == u'*') {
            // Neighbouring stars mean the same as one; taking them together saves a level of
            // recursion for each.
            while (m < mask.size() && mask[m] == u'*')
                ++m;
            if (m == mask.size())
                return true;
            // For "*.txt" on "a.txt" the rest ".txt" fails at k = 0 and matches at k = 1.
            for (int k = t; k <= text.size(); ++k)
                if (Match(mask, m, text, k))
                    return true;
            return false;
        }
        if (t >= text.size())
            return false;
        if (c == u'?') {
            ++m;
        } else if (c == u'[') {
            ++m;
            bool matched = false;
            if (!MatchSet(mask, m, text[t], matched) || !matched)
                return false;
        } else {
            if (c != text[t])
                return false;
            ++m;
        }
        ++t;
    }
    // The mask is used up, so the text must be too: "ab" does not match "abc", and an empty mask
    // matches only an empty text.
    return t == text.size();
}

} // namespace

bool MatchesWildcard(const QString& mask, const QString& text) {
    return Match(mask, 0, text, 0);
}
