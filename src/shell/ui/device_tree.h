#pragma once

#include <QSet>
#include <QString>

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
class TDeviceTree {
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

private:
    QTreeWidgetItem* AddItem(QTreeWidgetItem* parent, int level, void* object, const QString& path,
                             const QString& caption, const QString& hint);
    void AddDevice(TDevice& device);
    void SetCheckState(QTreeWidgetItem* item, bool checked) const;
    void SetParentCheckable(QTreeWidgetItem* item) const;
    void StoreCheckState(QTreeWidgetItem* item) const;

    QTreeWidget* FTree;
    TSession& FSession;
    bool FHints;
    bool FCheckBoxes;
    bool FFilled = false;
    bool FFilling = false;
};
