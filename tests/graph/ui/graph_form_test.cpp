#include "app/cli_commands.h"
#include "file_size_limit.h"
#include "graph/notes_db_manager.h"
#include "graph/ui/custom_note_form.h"
#include "graph/ui/graph_form.h"
#include "graph/ui/note_appear_editor_form.h"
#include "graph/ui/note_box.h"
#include "main_window_fixture.h"
#include "modal_answers.h"
#include "presentation/csv_export.h"
#include "presentation/ui/report_table_model.h"
#include "qtest_registry.h"
#include "shell/ui/device_tree.h"
#include "shell/ui/report_page.h"
#include "store/data_paths.h"
#include "store/device.h"
#include "store/group_log.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCursor>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>
#include <qcustomplot.h>

namespace {

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Chooses the named entry of the next popup menu.
void ChooseInNextMenu(const QString& text) {
    QTimer::singleShot(20, [text] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return ChooseInNextMenu(text);
        for (QAction* action : menu->actions())
            if (action->text() == text) {
                QVERIFY(action->isEnabled());
                menu->setActiveAction(action);
                QTest::keyClick(menu, Qt::Key_Return);
                return;
            }
        menu->close();
        QFAIL(qPrintable(QStringLiteral("no menu entry ") + text));
    });
}

} // namespace

class GraphFormTest : public MainWindowFixture {
    Q_OBJECT

private slots:
    void generateFillsTheGraphAndItsPictures();
    void aNoteAddedHeadlessIsDrawnAfterGenerate();
    void notesAreAddedDrawnAndDeletedOnTheGraph();
    void channelMenuOpensTheChannelsSettings();
    void binaryChannelStepsInABandOfItsOwn();
    void timeLabelsKeepApart();
    void noteBoxesTakeTheirTypesShape_data();
    void noteBoxesTakeTheirTypesShape();
    void exportVisibleRangeWritesTheShownRowsAndChannels();
};

void GraphFormTest::generateFillsTheGraphAndItsPictures() {
    TReportPage* page = FForm->ReportPage();
    TGraphForm* graph = GenerateOnGraphTab();
    QVERIFY(graph);
    QCOMPARE(page->Tabs()->currentWidget()->objectName(), QStringLiteral("tsGraph")); // stays
    QCOMPARE(graph->ChannelGraph(0)->dataCount(), 10);
    QCOMPARE(graph->ChannelGraph(1)->dataCount(), 10);
    QVERIFY(graph->Plot()->plotLayout()->elementCount() > 1);
    QCOMPARE(graph->ChannelBox(0)->checkState(), Qt::Checked); // the grid series
    QCOMPARE(graph->ChannelBox(1)->checkState(), Qt::PartiallyChecked);
    QVERIFY(graph->ChannelAxis(0)->visible());

    // The three-state box hides a series, its axis and (without quick hide) its points.
    graph->ChannelBox(0)->click(); // checked -> greyed: shown without its axis
    QCOMPARE(graph->Chart().Box(0), TBoxState::Grayed);
    QVERIFY(graph->ChannelGraph(0)->visible());
    QVERIFY(!graph->ChannelAxis(0)->visible());
    graph->ChannelBox(0)->click(); // greyed -> unchecked
    QCOMPARE(graph->Chart().Box(0), TBoxState::Unchecked);
    QVERIFY(!graph->ChannelGraph(0)->visible());
    QVERIFY(!graph->ChannelAxis(0)->visible());
    QCOMPARE(graph->ChannelGraph(0)->dataCount(), 0);
    graph->YButton()->click(); // they differ and one is greyed: all greyed
    QCOMPARE(graph->ChannelBox(0)->checkState(), Qt::PartiallyChecked);
    QCOMPARE(graph->ChannelGraph(0)->dataCount(), 10);

    // Zoom, pan and reset through the tool bar; the title follows the visible points.
    QCOMPARE(graph->Chart().Visible(), (TVisibleRange{0, 10}));
    const QString whole = graph->Chart().Title();
    graph->Action(QStringLiteral("actZoomIn"))->trigger();
    QCOMPARE(graph->Chart().Visible(), (TVisibleRange{1, 9}));
    QCOMPARE(graph->Plot()->xAxis->range().lower, 1.0);
    QVERIFY(graph->Chart().Title() != whole);
    graph->Action(QStringLiteral("actMoveRight"))->trigger();
    QCOMPARE(graph->Chart().Visible(), (TVisibleRange{2, 10}));
    graph->Action(QStringLiteral("actZoomOut"))->trigger();
    QCOMPARE(graph->Chart().Visible(), (TVisibleRange{1, 11})); // at least two points wider
    graph->Action(QStringLiteral("actResetView"))->trigger();
    QCOMPARE(graph->Chart().Visible(), (TVisibleRange{0, 10}));
    QCOMPARE(graph->Chart().Title(), whole);

    // Row sync both ways: the table's row moves the cursor; a click on the chart the table.
    page->ReportModel()->fetchMore(QModelIndex()); // the hidden grid has fetched nothing yet
    page->ReportGrid()->setCurrentIndex(page->ReportModel()->index(4, 0));
    QVERIFY(graph->CursorLabel()->text().endsWith(QStringLiteral("2012-01-03 13:36:27.0")));
    QCustomPlot* plot = graph->Plot();
    const QPoint at(int(plot->xAxis->coordToPixel(7)), plot->height() / 2);
    QTest::mouseMove(plot, at);
    QVERIFY(graph->CursorLabel()->text().endsWith(QStringLiteral("2012-01-03 13:36:30.0")));
    QTest::mouseClick(plot, Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(page->ReportGrid()->currentIndex().row(), 7);

    // Pictures: the clipboard, and PNG, BMP and JPEG files of the chart's size.
    QApplication::clipboard()->clear();
    graph->Action(QStringLiteral("actCopy"))->trigger();
    QCOMPARE(QApplication::clipboard()->image().size(), plot->size());
    QVERIFY(!plot->legend->visible()); // the chart looks as before
    QCOMPARE(graph->Chart().DefaultPictureName(),
             QStringLiteral("A100 G1 (20120103_133623-133632).png"));
    for (const QString& name :
         {QStringLiteral("g.png"), QStringLiteral("g.bmp"), QStringLiteral("g.jpg")}) {
        const QString path = FDir->filePath(name);
        QVERIFY(graph->SavePicture(path, PictureTypeOfPath(path)));
        QImageReader reader(path);
        QCOMPARE(reader.format(), QFileInfo(path).suffix() == QLatin1String("jpg")
                                      ? QByteArray("jpeg")
                                      : QFileInfo(path).suffix().toLatin1());
        QCOMPARE(reader.size(), plot->size());
    }
    // A failed save says why and leaves no file behind.
    QString warning;
    AnswerNextMessageBox(QMessageBox::Ok, &warning);
    const QString nowhere = FDir->filePath(QStringLiteral("missing/g.png"));
    QVERIFY(!graph->SavePicture(nowhere, int(TPictureType::Png)));
    QVERIFY2(warning.contains(QStringLiteral("\"%1\"").arg(nowhere)), qPrintable(warning));
    QVERIFY(!QFileInfo::exists(nowhere));
    // A write that fails midway (as on a full disk) keeps the picture that was there.
    const QString kept = FDir->filePath(QStringLiteral("g.png"));
    const QByteArray before = FileBytes(kept);
    AnswerNextMessageBox(QMessageBox::Ok, &warning);
    {
        const TFileSizeLimit limit(16);
        QVERIFY(!graph->SavePicture(kept, int(TPictureType::Png)));
    }
    QVERIFY2(warning.contains(QStringLiteral("\"%1\"").arg(kept)), qPrintable(warning));
    QCOMPARE(FileBytes(kept), before);
    QCOMPARE(QDir(FDir->path()).entryList({QStringLiteral("g.png*")}), QStringList{"g.png"});
    try {
        SaveBitmapAs(QImage(4, 4, QImage::Format_RGB32), 7, FDir->filePath("x.gif"));
        QFAIL("a picture of an unknown type was written");
    } catch (const EError& e) {
        QCOMPARE(e.Message(), QStringLiteral("Unknown file format!"));
    }

    // Floating out as a window of its own; closing it docks it back into the Graph tab.
    graph->Action(QStringLiteral("actFloat"))->trigger();
    QVERIFY(graph->IsFloating());
    QVERIFY(graph->findChild<QSlider*>(QStringLiteral("tbTransparency"))->isEnabled());
    graph->close();
    QVERIFY(!graph->IsFloating());
    QCOMPARE(graph->parentWidget()->objectName(), QStringLiteral("tsGraph"));
    QCOMPARE(page->Tabs()->currentWidget()->objectName(), QStringLiteral("tsGraph"));

    // Printed: one landscape page.
    const QString pdf = FDir->filePath(QStringLiteral("graph.pdf"));
    {
        QPdfWriter writer(pdf);
        graph->PrintGraph(writer, QImage());
    }
    QVERIFY(QFileInfo(pdf).size() > 1000);
}

// A note added from the chart's menu is stored in the log's log_settings.db and drawn; it can
// be deleted again from the same menu.
void GraphFormTest::notesAreAddedDrawnAndDeletedOnTheGraph() {
    TReportPage* page = FForm->ReportPage();
    TGraphForm* graph = GenerateOnGraphTab();
    QVERIFY(graph);
    QTreeWidgetItem* logItem = DeviceItem(Serial)->child(0)->child(0);
    QCustomPlot* plot = graph->Plot();
    const QPoint at(int(plot->xAxis->coordToPixel(3)),
                    int(graph->ChannelAxis(0)->coordToPixel(graph->Chart().Value(0, 3))));

    ChooseInNextMenu(QStringLiteral("Add note..."));
    QTimer::singleShot(200, [] {
        auto* dialog = qobject_cast<TCustomNoteForm*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Add note"));
        QVERIFY(dialog->ChannelChoice()->isChecked()); // the point's channel
        // "Edit..." adds a note type in the editor; the dialog offers it at once.
        QTimer::singleShot(100, [] {
            auto* editor = qobject_cast<TNoteAppearEditorForm*>(QApplication::activeModalWidget());
            QVERIFY(editor);
            QVERIFY(!editor->RemoveButton()->isEnabled()); // the default type stays
            editor->AddButton()->click();
            QCOMPARE(editor->List()->currentItem()->text(), QStringLiteral("1: Note type 1"));
            editor->NameEdit()->setText(QStringLiteral("Warning"));
            editor->accept();
        });
        dialog->findChild<QPushButton*>(QStringLiteral("btnEditTypes"))->click();
        auto* types = dialog->findChild<QComboBox*>(QStringLiteral("cbNoteType"));
        QCOMPARE(types->count(), 2);
        types->setCurrentIndex(1);
        dialog->TextEdit()->setPlainText(QStringLiteral("Pump on"));
        dialog->OkButton()->click();
    });
    graph->ShowChartMenu(at);
    QCOMPARE(graph->NoteItemCount(), 1);
    QCOMPARE(graph->NoteItemText(0), QStringLiteral("Pump on"));
    const QString notesFile =
        DataPaths::NotesDatabase(TDeviceTree::ItemLog(logItem)->DevLogConfDir());
    const std::optional<TGraphNote> stored = TNotesDBManager(notesFile).FindNote(4, 0);
    QVERIFY(stored);
    QCOMPARE(stored->text, QStringLiteral("Pump on"));
    QCOMPARE(stored->apprId, 1);
    QCOMPARE(FSession->Settings().NoteAppearances.FindByID(1)->Name, QStringLiteral("Warning"));

    // Generated again, the note comes back from the file.
    page->GenerateButton()->click();
    QTRY_COMPARE(graph->NoteItemCount(), 1);
    ChooseInNextMenu(QStringLiteral("Delete note"));
    graph->ShowChartMenu(at);
    QCOMPARE(graph->NoteItemCount(), 0);
    QVERIFY(!TNotesDBManager(notesFile).FindNote(4, 0));
}

// quorvel-cli's "note add" on the window's session: the next Generate draws the note on the
// channel the legend numbers 2 (the fixture's channel 1).
void GraphFormTest::aNoteAddedHeadlessIsDrawnAfterGenerate() {
    QString out, err;
    QTextStream o(&out), e(&err);
    TCliContext context(*FSession, o, e);
    TCliArguments arguments({QStringLiteral("add"), Serial,
                             QStringLiteral("g0_2012_01_03_13_36_23"), QStringLiteral("4"),
                             QStringLiteral("From the console"), QStringLiteral("--channel"),
                             QStringLiteral("2")},
                            QStringLiteral("note"));
    QCOMPARE(RunNoteCommand(context, arguments), 0);
    o.flush();
    QCOMPARE(out, QStringLiteral("note added on sample 4\n"));

    TGraphForm* graph = GenerateOnGraphTab();
    QVERIFY(graph);
    QTRY_COMPARE(graph->NoteItemCount(), 1);
    QCOMPARE(graph->NoteItemText(0), QStringLiteral("From the console"));
    // A hand over the note's box, which a click opens.
    QCustomPlot* plot = graph->Plot();
    QTest::mouseMove(plot, graph->NoteItemBox(0).center().toPoint());
    QCOMPARE(plot->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseMove(plot, QPoint(int(plot->xAxis->coordToPixel(8)), plot->height() - 5));
    QCOMPARE(plot->cursor().shape(), Qt::ArrowCursor);
    QVERIFY(graph->NotesProblemLabel()->isHidden());

    // A notes file that cannot be read: the graph is drawn without notes and says which file.
    const QString notesFile = DataPaths::NotesDatabase(
        TDeviceTree::ItemLog(DeviceItem(Serial)->child(0)->child(0))->DevLogConfDir());
    QFile damaged(notesFile);
    QVERIFY(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.write(QByteArray(4096, '#'));
    damaged.close();
    FForm->ReportPage()->GenerateButton()->click();
    QTRY_VERIFY(!graph->NotesProblemLabel()->isHidden());
    QVERIFY2(graph->NotesProblemLabel()->text().contains(notesFile),
             qPrintable(graph->NotesProblemLabel()->text()));
    QCOMPARE(graph->NoteItemCount(), 0);
    QVERIFY(graph->Chart().Points() > 0);
}

// "Settings..." of a channel's menu in the legend opens that channel's page on the Devices page.
void GraphFormTest::channelMenuOpensTheChannelsSettings() {
    TGraphForm* graph = GenerateOnGraphTab();
    QVERIFY(graph);
    ChooseInNextMenu(QStringLiteral("Settings..."));
    emit graph->ChannelBox(1)->customContextMenuRequested(QPoint(2, 2));
    QCOMPARE(FForm->CurrentPageName(), QStringLiteral("pgDevices"));
    const TChannel* channel = TDeviceTree::ItemChannel(FForm->DeviceSettingsTree()->currentItem());
    QVERIFY(channel);
    QCOMPARE(channel->Name(), QStringLiteral("Channel 2"));
    QCOMPARE(channel->Owner()->Log->LogName(), QStringLiteral("g0_2012_01_03_13_36_23"));
}

// Channel 2 as a binary channel: drawn as steps in the lowest part of the chart, its axis
// naming its two levels; channel 1 stays above it. A manual range is the user's.
void GraphFormTest::binaryChannelStepsInABandOfItsOwn() {
    FForm->show(); // loads the devices, before the change
    TGroupLog* log = FSession->FindLog(Serial, QStringLiteral("g0_2012_01_03_13_36_23"));
    TChannel* valve = log->Channels.Item(1);
    valve->SetFormat(1);
    valve->SetLabelON(QStringLiteral("Open"));
    valve->SetLabelOFF(QStringLiteral("Closed"));
    TGraphForm* graph = GenerateOnGraphTab();
    QVERIFY(graph);
    QCOMPARE(graph->ChannelGraph(1)->lineStyle(), QCPGraph::lsStepLeft);
    QCOMPARE(graph->ChannelGraph(0)->lineStyle(), QCPGraph::lsLine);
    const QRect area = graph->Plot()->axisRect()->rect();
    QCPAxis* valveAxis = graph->ChannelAxis(1);
    for (const double level : {0.0, 1.0}) {
        const double y = valveAxis->coordToPixel(level);
        QVERIFY2(y > area.bottom() - 0.1 * area.height() && y < area.bottom(),
                 qPrintable(QString::number(y)));
    }
    double low = 0, high = 0;
    QVERIFY(graph->Chart().ValueRange(0, 0, 10, low, high));
    QVERIFY(graph->ChannelAxis(0)->coordToPixel(low) <= area.bottom() - 0.1 * area.height() + 1);
    auto ticker = valveAxis->ticker().dynamicCast<QCPAxisTickerText>();
    QVERIFY(ticker);
    QCOMPARE(ticker->ticks().values(), QList<QString>({"Closed", "Open"}));

    valve->SetChartManualRange(true);
    valve->SetChartMin(-2);
    valve->SetChartMax(3);
    FForm->ReportPage()->GenerateButton()->click();
    QTRY_COMPARE(graph->ChannelAxis(1)->range(), QCPRange(-2, 3));
}

// However narrow the chart, the time labels under it do not run into each other.
void GraphFormTest::timeLabelsKeepApart() {
    TGraphForm* graph = GenerateOnGraphTab();
    QVERIFY(graph);
    graph->Action(QStringLiteral("actFloat"))->trigger();
    // From too narrow for two labels to wide: the ticks follow the axis' new length by themselves.
    for (const int width : {150, 1200, 800}) {
        graph->resize(width, 500);
        QCustomPlot* plot = graph->Plot();
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        if (width < 400)
            continue;
        const QFontMetrics metrics(plot->xAxis->tickLabelFont());
        double previous = -1e9;
        int labels = 0;
        const QVector<double> ticks = plot->xAxis->tickVector();
        const QVector<QString> texts = plot->xAxis->tickVectorLabels();
        for (int i = 0; i < ticks.size(); ++i) {
            if (texts[i].isEmpty())
                continue;
            const double x = plot->xAxis->coordToPixel(ticks[i]);
            int widest = 0;
            for (const QString& line : texts[i].split(QLatin1Char('\n')))
                widest = std::max(widest, metrics.horizontalAdvance(line));
            QVERIFY2(x - previous > widest,
                     qPrintable(QStringLiteral("%1 px: %2").arg(width).arg(texts[i])));
            previous = x;
            ++labels;
        }
        QVERIFY(labels >= 2);
    }
    graph->close();
}

void GraphFormTest::noteBoxesTakeTheirTypesShape_data() {
    QTest::addColumn<int>("shape");
    QTest::addColumn<bool>("corner"); // the box's corner is drawn
    QTest::addColumn<bool>("tail");   // a tail reaches towards the note's point
    QTest::newRow("Rectangle") << int(TNoteBox::Rectangle) << true << false;
    QTest::newRow("Circle") << int(TNoteBox::Circle) << false << false;
    QTest::newRow("Round rectangle") << int(TNoteBox::RoundRectangle) << false << false;
    QTest::newRow("Balloon") << int(TNoteBox::Balloon) << false << true;
}

void GraphFormTest::noteBoxesTakeTheirTypesShape() {
    QFETCH(int, shape);
    QFETCH(bool, corner);
    QFETCH(bool, tail);
    QCustomPlot plot;
    plot.resize(300, 200);
    plot.xAxis->setRange(0, 10);
    plot.yAxis->setRange(0, 10);
    auto* anchor = new QCPItemTracer(&plot);
    anchor->setStyle(QCPItemTracer::tsNone);
    anchor->position->setCoords(3, 3);
    auto* box = new TNoteBox(&plot, shape, 20);
    box->position->setParentAnchor(anchor->position);
    box->position->setCoords(-6, -30);
    box->setPositionAlignment(Qt::AlignLeft | Qt::AlignBottom);
    box->setText(QStringLiteral("Pump on\nsecond line"));
    box->setPadding(QMargins(6, 3, 6, 3));
    box->setPen(QPen(Qt::red, 2));
    box->setBrush(Qt::yellow);
    plot.replot();
    const QImage image = plot.toPixmap().toImage();
    const QRectF rect(box->topLeft->pixelPosition(), box->bottomRight->pixelPosition());
    auto drawn = [&image](QPointF at) {
        return image.pixelColor(at.toPoint()) != QColor(Qt::white);
    };
    QCOMPARE(drawn(rect.topLeft() + QPointF(1, 1)), corner);
    QVERIFY(drawn(rect.center()));
    const QPointF base(rect.left() + std::min(14.0 + 2, rect.width() / 3) + 5, rect.bottom());
    QCOMPARE(drawn((base + anchor->position->pixelPosition()) / 2), tail);
}

// "Export visible range..." writes the rows the zoomed chart shows, with the columns of the
// shown channels only.
void GraphFormTest::exportVisibleRangeWritesTheShownRowsAndChannels() {
    TGraphForm* graph = GenerateOnGraphTab();
    QVERIFY(graph);
    graph->Action(QStringLiteral("actZoomIn"))->trigger();
    QCOMPARE(graph->Chart().Visible(), (TVisibleRange{1, 9}));
    graph->ChannelBox(0)->click(); // checked -> greyed: still shown
    graph->ChannelBox(0)->click(); // greyed -> hidden
    QVERIFY(!graph->Chart().Shown(0));

    const QString path = FDir->filePath(QStringLiteral("visible.csv"));
    ChooseInNextMenu(QStringLiteral("Export visible range..."));
    OnNextModal<QFileDialog>([path](QFileDialog& dialog) {
        QCOMPARE(dialog.selectedFiles().value(0).section(u'/', -1),
                 QStringLiteral("A100 G1 (20120103_133624-133632).csv"));
        ChooseInFileDialog(dialog, path);
    });
    QCustomPlot* plot = graph->Plot();
    graph->ShowChartMenu(QPoint(int(plot->xAxis->coordToPixel(5)), plot->height() / 2));

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines =
        QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1 + 9); // the title row, then points 1..9
    QCOMPARE(lines[0], QStringLiteral("No.,Date and time,%1").arg(graph->Chart().Caption(1)));
    for (int point = 1; point <= 9; ++point) {
        const QStringList cells = lines[point].split(u',');
        QCOMPARE(cells.size(), 3);
        QCOMPARE(cells[0], QString::number(graph->Chart().SampleId(point)));
        QCOMPARE(cells[2], GeneralNumberText(graph->Chart().Value(1, point), u'.'));
    }
    QCOMPARE(lines[1].section(u',', 1, 1), QStringLiteral("2012-01-03 13:36:24.0"));
    QCOMPARE(lines[9].section(u',', 1, 1), QStringLiteral("2012-01-03 13:36:32.0"));
}

QUORVEL_QTEST(GraphFormTest)
#include "graph_form_test.moc"
