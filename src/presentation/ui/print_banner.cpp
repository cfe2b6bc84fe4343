/*
 * Reads the picture through QImageReader, so that a failed load can pass on the reader's own
 * reason along with the null image it returns.
 */
#include "presentation/ui/print_banner.h"

#include <QCoreApplication>
#include <QImageReader>

QImage LoadPrintBanner(const QString& path, QString* error) {
    if (path.isEmpty())
        return {};
    QImageReader reader(path);
    QImage picture = reader.read();
    if (picture.isNull() && error)
        *error = QCoreApplication::translate("AppSettings",
                                             "The printing banner \"%1\" could not be loaded: %2")
                     .arg(path, reader.errorString());
    return picture;
}
