#pragma once

#include <QObject>
#include <QSet>
#include <QString>
#include <functional>
#include <map>

class QProgressBar;
class QTreeWidget;
class QTreeWidgetItem;
class TChannel;
class TDevice;
class TDevices;
class TGroup;
class TGroupLog;
class TSession;

enum TTreeLevel { tlDevice = 0, tlGroup = 1, tlLog = 2, tlChannel = 3 };

// The two trees of the configuration: the logs tree shows hints; the device settings tree shows
// check boxes instead, whose ticks the session stores at once.
enum class TTreeKind { LogsWithHints, SettingsWithCheckBoxes };

// Fills a tree widget with the configuration tree: devices, groups, logs, channels. Each item
// carries its model object, valid until the next Fill; the tree is rebuilt, never patched.
// A device that downloads shows its progress in a second column.
class TDeviceTree : public QObject {
    Q_OBJECT
public:
    TDeviceTree(QTreeWidget* tree, TTreeKind kind, TSession& session);

    QTreeWidget* Tree() const { return FTree; }
    // Rebuilds the tree, keeping the expanded items and the current item where they still exist.
    void Fill(const TDevices& devices);

    static int Level(const QTreeWidgetItem* item);
    static TDevice* ItemDevice(const QTreeWidgetItem* item);
    static TGroup* ItemGroup(const QTreeWidgetItem* item);
    static TGroupLog* ItemLog(const QTreeWidgetItem* item);
    static TChannel* ItemChannel(const QTreeWidgetItem* item);
    static QString ItemPath(const QTreeWidgetItem* item);
    QTreeWidgetItem* FindByPath(const QString& path) const;

    // The device's download has reached percent; its row shows a bar until EndProgress.
    void ShowProgress(const QString& serialNo, int percent);
    // A bar at 0% unless the device's row shows one already.
    void StartProgress(const QString& serialNo);
    void EndProgress(const QString& serialNo);
    // The bar in the device's row while it downloads.
    QProgressBar* ProgressBar(const QString& serialNo) const;

signals:
    // A click on the device's progress bar.
    void ProgressClicked(const QString& serialNo);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTreeWidgetItem* AddItem(QTreeWidgetItem* parent, int level, void* object, const QString& path,
                             const QString& caption, const std::function<QString()>& hint);
    void AddDevice(TDevice& device);
    void SetCheckState(QTreeWidgetItem* item, bool checked) const;
    void SetParentCheckable(QTreeWidgetItem* item) const;
    void StoreCheckState(QTreeWidgetItem* item) const;
    void ShowProgressBar(QTreeWidgetItem* deviceItem, const QString& serialNo, int percent);

    QTreeWidget* FTree;
    TSession& FSession;
    bool FHints;
    bool FCheckBoxes;
    bool FFilled = false;
    bool FFilling = false;
    // The percent of every running download, shown again after each Fill.
    std::map<QString, int> FPercents;
};
