/*
 * Checks that an event added to the session reaches both the panel and the tab separated log file.
 * A file that cannot be written costs a message, never the row in the panel.
 */
#include "main_window_fixture.h"
#include "modal_answers.h"
#include "qtest_registry.h"
#include "shell/ui/event_log_panel.h"

#include <QFile>
#include <QTreeWidget>
#include <QtTest>

class EventLogPanelTest : public MainWindowFixture {
    Q_OBJECT

private slots:
    void eventLogEntriesGoToThePanelAndTheFile();
    void eventLogFileErrorKeepsTheRow();
};

void EventLogPanelTest::eventLogEntriesGoToThePanelAndTheFile() {
    FSession->AddEvent(EncodeDateTime(2026, 12, 16, 9, 30, 0, 0), QStringLiteral("Downloaded"),
                       ecOperation);
    FSession->AddEvent(EncodeDateTime(2026, 12, 16, 9, 31, 0, 0), QStringLiteral("Part failed"),
                       ecError);
    QTreeWidget* list = FForm->EventLogPanel()->List();
    QCOMPARE(list->topLevelItemCount(), 2);
    // The panel puts the newest entry on top, so the event added second is row 0 and the first one
    // has moved to row 1.
    QTreeWidgetItem* top = list->topLevelItem(0);
    QCOMPARE(top->text(0), QStringLiteral("2026-12-16 09:31:00"));
    QCOMPARE(top->text(1), QStringLiteral("Error"));
    QCOMPARE(top->text(2), QStringLiteral("Part failed"));
    // The category sets the text colour of a row: dark red for the error, dark blue for the
    // operation.
    QCOMPARE(top->foreground(2).color(), QColor(128, 0, 0));
    QCOMPARE(list->topLevelItem(1)->foreground(0).color(), QColor(0, 0, 128));

    QFile file(FDir->filePath(QStringLiteral("EventLogU.txt")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file runs the other way, oldest first, because entries are appended. It starts with the
    // UTF-8 byte order mark, and the header line stands once, before the first entry.
    QCOMPARE(file.readAll(), QByteArray("\xEF\xBB\xBFTime\tCategory\tDescription\n"
                                        "2026-12-16 09:30:00\tOperation\tDownloaded\n"
                                        "2026-12-16 09:31:00\tError\tPart failed\n"));
}

void EventLogPanelTest::eventLogFileErrorKeepsTheRow() {
    // The log file's folder is a plain file, so the append fails.
    QFile blocker(FDir->filePath(QStringLiteral("blocked")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const auto blocked = OpenSession({}, QStringLiteral("blocked/EventLogU.txt"));
    TMainForm form(*blocked);
    QString message;
    // AddEvent blocks in the error message, so the answer has to be waiting before the event is
    // added.
    AnswerNextMessageBox(QMessageBox::Ok, &message);
    blocked->AddEvent(0, QStringLiteral("Kept"), ecInformation);
    QCOMPARE(message, QStringLiteral("Error in saving \"Event log\" to file!"));
    QCOMPARE(form.EventLogPanel()->List()->topLevelItemCount(), 1);
    QTreeWidgetItem* row = form.EventLogPanel()->List()->topLevelItem(0);
    QCOMPARE(row->text(2), QStringLiteral("Kept"));
    QCOMPARE(row->text(1), QStringLiteral("Information"));
    // A time of zero is shown as now.
    QVERIFY(row->text(0).startsWith(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))));
}

QUORVEL_QTEST(EventLogPanelTest)
#include "event_log_panel_test.moc"
