/*
 * Loads source texts and translations from a Qt .ts file, reducing both with Bare so that they
 * compare equal to captions treated the same way.
 */
#include "catalogue.h"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

QString Bare(QString text) {
    text.remove(QRegularExpression(QStringLiteral("<[^>]*>"))).remove(u'&');
    // Trimming first lets the colon be found before trailing spaces: "<b>&Name: </b>" becomes
    // "Name".
    text = text.trimmed();
    if (text.endsWith(u':'))
        text.chop(1);
    return text.trimmed();
}

QMultiHash<QString, QString> CatalogueEntries(const QString& code) {
    QFile file(QStringLiteral(QUORVEL_TRANSLATIONS_SOURCE "/quorvel_%1.ts").arg(code));
    QMultiHash<QString, QString> entries;
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    QXmlStreamReader xml(&file);
    // Holds the latest source text until the translation element after it is read.
    QString source;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement) {
            // Control characters stand as <byte> elements inside a text.
            if (xml.name() == QLatin1String("source"))
                source = Bare(xml.readElementText(QXmlStreamReader::IncludeChildElements));
            else if (xml.name() == QLatin1String("translation"))
                entries.insert(source,
                               Bare(xml.readElementText(QXmlStreamReader::IncludeChildElements)));
        }
    // A broken file gives no entries at all, not those read before the error.
    if (xml.hasError())
        return {};
    return entries;
}
