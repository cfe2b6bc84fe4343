/*
 * Turns a byte count into a value and a translated unit. A fixed unit divides by its factor, while
 * other names let the size choose; the text form always uses the automatic choice.
 */
#include "common/byte_size.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

// The factors are powers of 1024: 1536 bytes are 1.5 kB.
constexpr qint64 KiB = 1024;
constexpr qint64 MiB = 1024 * KiB;
constexpr qint64 GiB = 1024 * MiB;

QString Unit(const char* text) {
    return QCoreApplication::translate("ByteSize", text);
}

// Chooses before rounding, so 1048575 bytes stay in kB and print as 1024.0. Negative sizes stay in
// bytes.
QString AutoUnitName(qint64 size) {
    if (size > GiB - 1)
        return QStringLiteral("GB");
    if (size > MiB - 1)
        return QStringLiteral("MB");
    if (size >= KiB)
        return QStringLiteral("kB");
    return QStringLiteral("B");
}

} // namespace

TByteSize FormatByteSize(qint64 size, const QString& unitName) {
    QString name = unitName;
    if (name != QLatin1String("kB") && name != QLatin1String("MB") && name != QLatin1String("GB"))
        name = AutoUnitName(size);
    const double bytes = static_cast<double>(size);
    if (name == QLatin1String("GB"))
        return {bytes / GiB, Unit(QT_TRANSLATE_NOOP("ByteSize", "GB"))};
    if (name == QLatin1String("MB"))
        return {bytes / MiB, Unit(QT_TRANSLATE_NOOP("ByteSize", "MB"))};
    if (name == QLatin1String("kB"))
        return {bytes / KiB, Unit(QT_TRANSLATE_NOOP("ByteSize", "kB"))};
    return {bytes, Unit(QT_TRANSLATE_NOOP("ByteSize", "B"))};
}

QString FormatByteSizeText(qint64 size, bool spaceBeforeUnit) {
    const TByteSize s = FormatByteSize(size);
    QString number = QString::asprintf("%.1f", s.value);
    // asprintf writes a point in every locale, so the user's decimal sign is put in afterwards.
    number.replace(QLatin1Char('.'), QLocale().decimalPoint());
    return number + (spaceBeforeUnit ? QStringLiteral(" ") : QString()) + s.unit;
}
