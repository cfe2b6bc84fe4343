#include "cli_data_test.h"
#include "file_size_limit.h"

#include "qt_print.h"

#include <QDirIterator>
#include <QFile>

namespace {

// Every file below folder with its bytes.
QMap<QString, QByteArray> Contents(const QString& folder) {
    QMap<QString, QByteArray> contents;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly))
            contents[it.filePath()] = file.readAll();
    }
    return contents;
}

} // namespace

// A write that fails (here at a file size limit, as on a full disk) is named with its file, and
// leaves neither a partial file nor a change to what was there.
TEST_F(CliDataTest, FailedWritesNameTheFileAndKeepWhatWasThere) {
    const QString log = Log.name;
    const QString pdf = Dir.filePath(QStringLiteral("out.pdf"));
    {
        QFile previous(pdf);
        ASSERT_TRUE(previous.open(QIODevice::WriteOnly));
        previous.write("previous");
    }
    // Every file that opening a session makes is made before the limit.
    ASSERT_EQ(Run({"tree"}).code, 0);
    struct Case {
        QStringList arguments;
        QString file; // named in the message
    } cases[] = {
        {{"report", "S1", log, "--pdf", pdf}, pdf},
        {{"settings", "set", "MaxMeasShow", "500"}, DataPaths::MainDatabase(Data())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const QMap<QString, QByteArray> before = Contents(Dir.path());
        CliRun r;
        {
            const TFileSizeLimit limit(16);
            r = Run(c.arguments);
        }
        EXPECT_EQ(r.code, 1);
        EXPECT_TRUE((r.out + r.err).contains(QStringLiteral("\"%1\"").arg(c.file)))
            << r.out.toStdString() << r.err.toStdString();
        const QMap<QString, QByteArray> after = Contents(Dir.path());
        EXPECT_EQ(after.keys(), before.keys());
        EXPECT_TRUE(after == before);
    }
    const CliRun settings = Run({"settings"});
    EXPECT_TRUE(settings.out.contains(QStringLiteral("MaxMeasShow\t40000\n")))
        << settings.out.toStdString();
}
