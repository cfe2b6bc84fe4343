#pragma once

#include <QList>
#include <QString>
#include <initializer_list>
#include <memory>

namespace SQLite {
class Database;
class Statement;
} // namespace SQLite
class TChannel;
class TCommonDevice;
class TDevice;
class TGroup;
class TGroupLog;

// One entry of the applet list.
struct TAppletItem {
    int ID = 0;
    QString Name;
    QString URL;
    bool BuiltIn = false; // the demo applet: shown in grey, never stored
};

// main.db of a data folder: the registered devices and the user's own settings of groups, logs
// and channels, found through the keys of their parents. Creating a manager creates or upgrades
// the tables.
class TMainDBManager {
public:
    static constexpr int CurrentVersion = 9;

    explicit TMainDBManager(const QString& dataFolder);
    ~TMainDBManager();

    // Gives the row's DevID when the device was new to the table, else 0.
    int SaveDevice(const TDevice& device, bool recursive, const QString* oldSerialNo = nullptr);
    void SaveGroup(const TGroup& group, bool recursive);
    void SaveLog(const TGroupLog& log, bool recursive);
    void SaveChannel(const TChannel& channel);

    void LoadDevice(TDevice& device);
    void LoadGroup(TGroup& group);
    void LoadLog(TGroupLog& log);
    void LoadChannel(TChannel& channel);

    // The demo applet, then the stored ones.
    QList<TAppletItem> LoadApplets();
    static TAppletItem DemoApplet();
    void SaveApplet(const TAppletItem& applet);
    void DeleteApplet(int id);
    static void RetranslateApplets(QList<TAppletItem>& applets);

    // A value of the Settings table; empty when missing.
    QString ReadSetting(const QString& name);
    void WriteSetting(const QString& name, const QString& value);

    SQLite::Database& Database() { return *FDb; }

    // Runs the CREATE statements (with their indexes) of the named tables only.
    static void EnsureTables(SQLite::Database& db, std::initializer_list<const char*> tables);

private:
    void UpgradeSchema();
    void RebuildTable(const char* table, const char* createStatement);

    std::unique_ptr<SQLite::Database> FDb;
    // Prepared once: a tree load reads a row for every channel of every log.
    std::unique_ptr<SQLite::Statement> FChannelRow;
    std::unique_ptr<SQLite::Statement> FLogRow;
    std::unique_ptr<SQLite::Statement> FGroupRow;
};

// The settings columns of a Channels row (Num to ChartColor), as the main database and the
// reference files keep them: read into a channel, or bound as :Num ... :ChartColor.
void ReadChannelSettings(SQLite::Statement& row, TChannel& channel);
void BindChannelSettings(SQLite::Statement& statement, const TChannel& channel);
