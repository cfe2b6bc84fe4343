#include "shell/ui/report_page.h"

#include "session/session.h"
#include "shell/ui/device_tree.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

QWidget* CreateTitledPage(const QString& objectName, const QString& title, QWidget* parent) {
    auto* page = new QWidget(parent);
    page->setObjectName(objectName);
    auto* layout = new QVBoxLayout(page);
    auto* caption = new QLabel(QStringLiteral("<h2>%1</h2>").arg(title.toHtmlEscaped()), page);
    caption->setObjectName(QStringLiteral("lblTitle"));
    layout->addWidget(caption);
    layout->addStretch();
    return page;
}

TReportPage::TReportPage(TSession& session, QWidget* parent)
    : QWidget(parent), FSession(session), FTrees(new QStackedWidget(this)),
      FLogsTree(new QTreeWidget(FTrees)), FRefsTree(new QTreeWidget(FTrees)),
      FSelection(new QGroupBox(this)), FSelectionText(new QLabel(FSelection)),
      FGenerate(new QPushButton(tr("Generate"), this)),
      FAutomatically(new QCheckBox(tr("Automatically"), this)), FTabs(new QTabWidget(this)),
      FGraphTab(CreateTitledPage(QStringLiteral("tsGraph"), tr("Graph"), FTabs)) {
    setObjectName(QStringLiteral("pgReport"));
    FLogsTree->setObjectName(QStringLiteral("tvLogs"));
    FRefsTree->setObjectName(QStringLiteral("tvRefs"));
    FRefsTree->setHeaderHidden(true);
    FTrees->addWidget(FLogsTree);
    FTrees->addWidget(FRefsTree);

    FSelection->setObjectName(QStringLiteral("pnlTimeFilter"));
    FSelectionText->setObjectName(QStringLiteral("lblChosenLog"));
    ShowChosenLog(nullptr);
    FSelection->setEnabled(false);
    auto* selectionLayout = new QVBoxLayout(FSelection);
    selectionLayout->addWidget(FSelectionText);

    FGenerate->setObjectName(QStringLiteral("btnGenerate"));
    FGenerate->setEnabled(false);
    FAutomatically->setObjectName(QStringLiteral("cbAutoGenerate"));
    auto* generateRow = new QHBoxLayout;
    generateRow->addWidget(FGenerate);
    generateRow->addWidget(FAutomatically);
    generateRow->addStretch();

    FTabs->setObjectName(QStringLiteral("pcReports"));
    FTabs->addTab(CreateTableTab(), tr("Table"));
    FTabs->addTab(FGraphTab, tr("Graph"));

    auto* right = new QWidget(this);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addWidget(FSelection);
    rightLayout->addLayout(generateRow);
    rightLayout->addWidget(FTabs, 1);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(FTrees);
    splitter->addWidget(right);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({320, 700});
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);

    FLogsTreeOperator =
        std::make_unique<TDevTreeOperator>(FLogsTree, TTreeKind::LogsWithHints, FSession);
    FLogsTree->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(FLogsTree, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { LogsTreeFocused(item); });
    connect(FLogsTree, &QTreeWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        if (QTreeWidgetItem* item = FLogsTree->itemAt(at))
            emit LogsTreeMenuRequested(TDevTreeOperator::ItemPath(item),
                                       TDevTreeOperator::Level(item),
                                       FLogsTree->viewport()->mapToGlobal(at));
    });
    connect(FLogsTree, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (FGenerate->isEnabled())
            FGenerate->click();
    });
    connect(FGenerate, &QPushButton::clicked, this, &TReportPage::GenerateRequested);
}

TReportPage::~TReportPage() = default;

void TReportPage::RebuildLogsTree() {
    FLogsTreeOperator->Fill(FSession.Devices());
    LogsTreeFocused(FLogsTree->currentItem());
}

TGroupLog* TReportPage::CurrentLog() const {
    return TDevTreeOperator::ItemLog(FLogsTreeOperator->FindByPath(FCurrentLogPath));
}

void TReportPage::LogsTreeFocused(QTreeWidgetItem* item) {
    if (const TGroupLog* log = TDevTreeOperator::ItemLog(item)) {
        const QString path = TDevTreeOperator::ItemPath(item);
        if (path != FCurrentLogPath) {
            FPreviousLogPath = FCurrentLogPath;
            FCurrentLogPath = path;
        }
        ShowChosenLog(log);
        FSelection->setEnabled(true);
    }
    FGenerate->setEnabled(CurrentLog() != nullptr);
}

QWidget* TReportPage::CreateTableTab() {
    auto* tab = new QWidget(FTabs);
    tab->setObjectName(QStringLiteral("tsTable"));
    auto* print = new QPushButton(tr("Print..."), tab);
    auto* exportButton = new QPushButton(tr("&Export to file..."), tab);
    exportButton->setToolTip(tr("Export prepared data to CSV file"));
    // Both wait for a generated report.
    print->setEnabled(false);
    exportButton->setEnabled(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(print);
    buttons->addWidget(exportButton);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(tab);
    layout->addLayout(buttons);
    layout->addStretch();
    return tab;
}

void TReportPage::ShowLogsTree() {
    FTrees->setCurrentWidget(FLogsTree);
}
void TReportPage::ShowReferencesTree() {
    FTrees->setCurrentWidget(FRefsTree);
}
bool TReportPage::ShowsLogsTree() const {
    return FTrees->currentWidget() == FLogsTree;
}
void TReportPage::ShowTableTab() {
    FTabs->setCurrentIndex(0);
}
void TReportPage::ShowGraphTab() {
    FTabs->setCurrentWidget(FGraphTab);
}

void TReportPage::ShowChosenLog(const TGroupLog* log) {
    if (!log) {
        FSelection->setTitle(tr("Measurements selection"));
        FSelectionText->setText(tr("Choose a log in the tree on the left."));
        return;
    }
    const TGroup* group = log->ParentGroup;
    FSelection->setTitle(tr("Measurements selection") + QStringLiteral(":   ") +
                         QStringLiteral("%1 » %2 » %3")
                             .arg(group->ParentDevice->Name(), group->Name(),
                                  tr("Log %1").arg(log->GetShortName())));
    FSelectionText->setText(
        tr("Logged from %1 to %2, %3 samples")
            .arg(SecondsText(log->StartLogTimeMeas()), SecondsText(log->EndLogTimeMeas()))
            .arg(log->MeasCount()));
}
