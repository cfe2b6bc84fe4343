/*
 * Follows a reference through the reports page: created, listed in the references tree, opened in
 * a tab of its own and deleted. One test creates it with the graph's action and its dialog, the
 * other with the command-line code working on the same session. Both then compare the session's
 * list, the tree, the tab and the file on disk, which must stay in step.
 */
#include "app/cli_commands.h"
#include "graph/ui/graph_form.h"
#include "main_window_fixture.h"
#include "modal_answers.h"
#include "qtest_registry.h"
#include "references/reference_library.h"
#include "references/ui/edit_reference_form.h"
#include "shell/ui/report_page.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

class ReferencesPanelTest : public MainWindowFixture {
    Q_OBJECT

private slots:
    void referenceIsCreatedShownAndDeleted();
    void aReferenceCreatedHeadlessIsShownAndDeletedInTheWindow();
};

// "Create reference" from the current view of the main graph, with one channel hidden; the new
// reference opens in a tab of its own, again from the references tree, and deleting it closes
// that tab first.
void ReferencesPanelTest::referenceIsCreatedShownAndDeleted() {
    TReportPage* page = FForm->ReportPage();
    TGraphForm* graph = GenerateOnGraphTab();
    QVERIFY(graph);
    graph->ChannelBox(1)->click(); // greyed -> unchecked: hidden
    QCOMPARE(graph->Chart().Box(1), TBoxState::Unchecked);
    graph->Action(QStringLiteral("actZoomIn"))->trigger(); // points 1 .. 9
    // The action below doesn't return while its modal dialog is open, so the dialog is filled in
    // from a timer that fires inside the dialog's own event loop. It has to be started before the
    // action is triggered.
    QTimer::singleShot(50, [] {
        auto* dialog = qobject_cast<TEditReferenceForm*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        QVERIFY(dialog->NameEdit()->text().startsWith(QStringLiteral("Ref ")));
        dialog->NameEdit()->setText(QStringLiteral("Morning"));
        dialog->ShowAfterCreationBox()->setChecked(true);
        dialog->OkButton()->click();
    });
    graph->Action(QStringLiteral("actCreateReference"))->trigger();

    // The trigger has returned, so the dialog is closed and the reference already written and
    // listed.
    QCOMPARE(FSession->References().List().size(), size_t(1));
    const QString file = FSession->References().List().front()->fileName;
    // File name and path are copied while the entry exists; after the deletion the list no longer
    // has it, but both are still needed for the last checks.
    const QString path = FSession->References().NotesPath(*FSession->References().List().front());
    QCOMPARE(page->RefsTree()->topLevelItemCount(), 1);
    QCOMPARE(page->RefsTree()->topLevelItem(0)->text(0), QStringLiteral("Morning"));
    TGraphForm* shown = page->ReferenceGraph(file);
    QVERIFY(shown);
    QCOMPARE(page->Tabs()->currentWidget(), shown);
    QCOMPARE(page->Tabs()->tabText(page->Tabs()->currentIndex()), QStringLiteral("Morning"));
    // Only what the graph showed goes into the reference: points 1 to 9 make nine, and of the two
    // channels the hidden one is left out.
    QCOMPARE(shown->Chart().Points(), 9);
    QCOMPARE(shown->Chart().ChannelCount(), 1);
    QVERIFY(shown->Chart().Title().startsWith(QStringLiteral("Morning ( 2012-01-03 13:36:24.0")));
    // "Generate" leaves the reference's graph in front.
    QVERIFY(page->Generate());
    QCOMPARE(page->Tabs()->currentWidget(), shown);

    // Closed, and opened again by a double click in the references tree.
    emit page->Tabs()->tabCloseRequested(page->Tabs()->indexOf(shown));
    QVERIFY(!page->ReferenceGraph(file));
    emit page->RefsTree()->itemDoubleClicked(page->RefsTree()->topLevelItem(0), 0);
    QVERIFY(page->ReferenceGraph(file));

    // The deletion asks for confirmation, so the answer has to be waiting before the call.
    AnswerNextMessageBox(QMessageBox::Yes, nullptr);
    page->DeleteReference(file);
    QVERIFY(!page->ReferenceGraph(file));
    // With the reference's tab gone, the two tabs of the page itself remain.
    QCOMPARE(page->Tabs()->count(), 2);
    QCOMPARE(page->RefsTree()->topLevelItemCount(), 0);
    QVERIFY(!QFileInfo::exists(path));
}

// quorvel-cli's "reference create" on the window's session: the References panel lists the
// reference with every channel, shows it and deletes it.
void ReferencesPanelTest::aReferenceCreatedHeadlessIsShownAndDeletedInTheWindow() {
    TReportPage* page = FForm->ReportPage();
    QString out, err;
    // The streams write into the two strings, which must therefore outlive the command's context.
    QTextStream o(&out), e(&err);
    TCliContext context(*FSession, o, e);
    // Both ends of the time range are included: from 13:36:23 to 13:36:32, at one sample a second,
    // gives the 10 points checked below.
    TCliArguments arguments(
        {QStringLiteral("create"), Serial, QStringLiteral("g0_2012_01_03_13_36_23"),
         QStringLiteral("--from"), QStringLiteral("2012-01-03 13:36:23"), QStringLiteral("--to"),
         QStringLiteral("2012-01-03 13:36:32"), QStringLiteral("--name"), QStringLiteral("Evening"),
         QStringLiteral("--omit"), QStringLiteral("off")},
        QStringLiteral("reference"));
    QCOMPARE(RunReferenceCommand(context, arguments), 0);
    // QTextStream buffers its output, so the string is complete only after the flush.
    o.flush();
    QVERIFY2(out.startsWith(QStringLiteral("written ")), qPrintable(out + err));

    QCOMPARE(FSession->References().List().size(), size_t(1));
    const QString file = FSession->References().List().front()->fileName;
    const QString path = FSession->References().NotesPath(*FSession->References().List().front());
    QCOMPARE(out, QStringLiteral("written %1\n").arg(path));
    // The tree was not told to refresh: a change made through the session must reach the window by
    // itself.
    QCOMPARE(page->RefsTree()->topLevelItemCount(), 1);
    QCOMPARE(page->RefsTree()->topLevelItem(0)->text(0), QStringLiteral("Evening"));
    FForm->resize(1200, 800);
    FForm->show();
    emit page->RefsTree()->itemDoubleClicked(page->RefsTree()->topLevelItem(0), 0);
    TGraphForm* shown = page->ReferenceGraph(file);
    QVERIFY(shown);
    QCOMPARE(shown->Chart().Points(), 10);
    // No channel was deselected on this way, so both are in the reference.
    QCOMPARE(shown->Chart().ChannelCount(), 2);

    AnswerNextMessageBox(QMessageBox::Yes, nullptr);
    page->DeleteReference(file);
    QVERIFY(!page->ReferenceGraph(file));
    QCOMPARE(page->RefsTree()->topLevelItemCount(), 0);
    QVERIFY(!QFileInfo::exists(path));
}

QUORVEL_QTEST(ReferencesPanelTest)
#include "references_panel_test.moc"
