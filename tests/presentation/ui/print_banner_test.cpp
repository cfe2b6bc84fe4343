/*
 * Loads a printing banner from a file that is not a picture and from a real one, checking that
 * failure gives a null image with a reason and success gives the picture and no reason.
 */
#include "presentation/ui/print_banner.h"
#include "qtest_registry.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

class PrintBannerTest : public QObject {
    Q_OBJECT

private slots:
    // Each test gets a new folder; cleanup drops it, which also deletes the files in it.
    void init() { FDir = std::make_unique<QTemporaryDir>(); }
    void cleanup() { FDir.reset(); }
    void printBannerLoadsOrSaysWhy();

private:
    std::unique_ptr<QTemporaryDir> FDir;
};

void PrintBannerTest::printBannerLoadsOrSaysWhy() {
    const QString bad = FDir->filePath(QStringLiteral("not-a-picture.png"));
    QFile text(bad);
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("hello");
    text.close();
    QString error;
    QVERIFY(LoadPrintBanner(bad, &error).isNull());
    QVERIFY2(error.startsWith(
                 QStringLiteral("The printing banner \"%1\" could not be loaded: ").arg(bad)),
             qPrintable(error));

    const QString good = FDir->filePath(QStringLiteral("banner.png"));
    QImage picture(40, 10, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(good));
    // The error string is reused, so it is emptied first; otherwise the earlier failure's text
    // would still be in it.
    error.clear();
    QCOMPARE(LoadPrintBanner(good, &error).size(), QSize(40, 10));
    QVERIFY(error.isEmpty());
}

QUORVEL_QTEST(PrintBannerTest)
#include "print_banner_test.moc"
