#pragma once

#include <QWidget>
#include <functional>
#include <map>
#include <memory>

class QTabWidget;
class QTreeWidget;
class TGraphForm;
class TGroupLog;
class TLogReference;
class TSampleBuffer;
class TSession;

// The references tree of the report page with its menu (Show, Edit..., Delete, Information);
// each reference shown gets a graph tab of its own among the report's tabs, closed with its tab.
class TReferencesPanel : public QWidget {
    Q_OBJECT
public:
    TReferencesPanel(TSession& session, QTabWidget& tabs, QWidget* parent = nullptr);
    ~TReferencesPanel() override;

    QTreeWidget* Tree() const { return FTree; }
    // Called with every new reference graph before it shows its reference.
    std::function<void(TGraphForm&)> PrepareGraph;

    // The tree from the session's list, keeping the current reference.
    void Rebuild();
    // The reference's graph tab, opened when not open yet; null when it cannot be read (said in
    // a message box).
    TGraphForm* ShowReference(const QString& fileName);
    TGraphForm* ReferenceGraph(const QString& fileName) const;
    // "Create reference" of the graph showing the log's samples: the dialog, then the file;
    // false when cancelled or failed (said in a message box).
    bool CreateReference(TGroupLog& log, const TSampleBuffer& samples, TGraphForm& source);
    void EditReference(const QString& fileName);
    void DeleteReference(const QString& fileName);
    void ShowReferenceInformation(const QString& fileName);
    // Closes the graphs of references taken from the device's log (every log of the device for
    // an empty name).
    void CloseGraphsOf(const QString& serialNo, const QString& logName);

private:
    void Menu(const QPoint& at);
    void CloseReferenceGraph(const QString& fileName);
    std::shared_ptr<TLogReference> DetailedReference(const QString& fileName);

    TSession& FSession;
    QTabWidget& FTabs;
    QTreeWidget* FTree;
    // The open reference graphs, with the references they show kept alive.
    std::map<QString, std::pair<TGraphForm*, std::shared_ptr<TLogReference>>> FGraphs;
};
