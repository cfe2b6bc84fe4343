/*
 * Converts text to the character set of the current locale through iconv, starting from UTF-8. A
 * UTF-8 locale, or one that iconv does not know, gets the UTF-8 bytes unchanged. Conversion
 * restarts after each character that the target lacks, with a question mark in its place.
 */
#include "common/locale_text.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iconv.h>
#include <langinfo.h>

namespace {

int Utf8SequenceLength(unsigned char lead) {
    if (lead < 0x80)
        return 1;
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    if ((lead & 0xF8) == 0xF0)
        return 4;
    // A byte that cannot start a sequence counts as one, so the caller still moves forward.
    return 1;
}

} // namespace

QByteArray EncodeLocale8Bit(const QString& text) {
    const char* codeset = nl_langinfo(CODESET);
    QByteArray utf8 = text.toUtf8();
    if (codeset == nullptr || std::strcmp(codeset, "UTF-8") == 0)
        return utf8;
    iconv_t cd = iconv_open(codeset, "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return utf8;

    // Four bytes out for each byte in, plus four spare for the closing sequence.
    QByteArray out(utf8.size() * 4 + 4, '\0');
    char* in = utf8.data();
    size_t inLeft = static_cast<size_t>(utf8.size());
    char* dst = out.data();
    size_t outLeft = static_cast<size_t>(out.size());
    while (inLeft > 0) {
        // iconv advances both pointers and both counts as it goes, so after an error they stand at
        // the offending character and the next round resumes from there.
        if (iconv(cd, &in, &inLeft, &dst, &outLeft) != static_cast<size_t>(-1))
            break;
        if (errno != EILSEQ && errno != EINVAL)
            break;
        // Not in the target encoding: one '?' for the whole character.
        size_t skip = std::min<size_t>(Utf8SequenceLength(static_cast<unsigned char>(*in)), inLeft);
        in += skip;
        // All bytes of the character are skipped together: a two-byte "é" gives one "?", not two.
        inLeft -= skip;
        if (outLeft > 0) {
            *dst++ = '?';
            --outLeft;
        }
    }
    // A call without input writes the sequence that returns a stateful encoding to its initial
    // state; it has to come before the length is taken.
    iconv(cd, nullptr, nullptr, &dst, &outLeft);
    iconv_close(cd);
    out.truncate(static_cast<int>(dst - out.data()));
    return out;
}
