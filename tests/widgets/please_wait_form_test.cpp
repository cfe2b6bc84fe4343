/*
 * Checks that the form's ring turns by its timer while shown, steps at most once per interval, and
 * that closing the form deletes it.
 */
#include "qtest_registry.h"
#include "widgets/busy_ring.h"
#include "widgets/please_wait_form.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QtTest>

class PleaseWaitFormTest : public QObject {
    Q_OBJECT

private slots:
    void pleaseWaitRingAdvances();
};

void PleaseWaitFormTest::pleaseWaitRingAdvances() {
    QWidget owner;
    auto* wait = new TPleaseWaitForm(&owner);
    QCOMPARE(wait->size(), QSize(205, 47));
    TBusyRing& ring = wait->Ring();
    QCOMPARE(ring.Timer().interval(), 100);
    QVERIFY(!ring.Timer().isActive()); // it turns only while shown
    wait->show();
    QVERIFY(ring.Timer().isActive());
    QVERIFY(!ring.Advance()); // the timer drives it
    QTRY_VERIFY_WITH_TIMEOUT(ring.LitSegment() > 1, 2000);
    // With the timer stopped, the steps below are the test's own; 110 ms outlasts the 100 ms
    // interval.
    ring.Timer().stop();
    QTest::qWait(110);
    const int lit = ring.LitSegment();
    QVERIFY(ring.Advance());
    // Segments run from 1 to 12: after 12 comes 12 % 12 + 1 = 1.
    QCOMPARE(ring.LitSegment(), lit % 12 + 1);
    QVERIFY(!ring.Advance()); // at most once per interval
    for (int i = 0; i < 11; ++i) {
        QTest::qWait(105);
        QVERIFY(ring.Advance());
    }
    QCOMPARE(ring.LitSegment(), lit); // twelve steps: once round the ring
    // The owner is still alive here, so the close itself must bring about the deletion.
    QPointer<TPleaseWaitForm> guard(wait);
    wait->close();
    QTRY_VERIFY(guard.isNull());
}

QUORVEL_QTEST(PleaseWaitFormTest)
#include "please_wait_form_test.moc"
