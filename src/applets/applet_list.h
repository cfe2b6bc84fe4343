#pragma once

#include "store/main_db_manager.h"

#include <QList>

// The user's applets, kept in main.db of the data folder; the demo applet comes first and is
// never stored. Failures are EFileError naming main.db.
class TAppletList {
public:
    explicit TAppletList(QString dataFolder) : FDataFolder(std::move(dataFolder)) {}

    // A main.db whose applets cannot be read gives the demo applet alone, and problem says
    // which file and why.
    QList<TAppletItem> Load(QString& problem);
    // A new applet, stored, numbered after the highest number this list has seen, so that a
    // deleted applet's number (and the window it had) never comes back in this run.
    TAppletItem Add(const QList<TAppletItem>& applets, const QString& name, const QString& address);
    void Change(const TAppletItem& applet) const;
    void Delete(int id) const;
    // The demo applet's name in the language of the moment.
    static void Retranslate(QList<TAppletItem>& applets) {
        TMainDBManager::RetranslateApplets(applets);
    }

private:
    // Runs work on main.db; its failures name the file.
    template <typename TWork> auto OnMainDatabase(TWork&& work) const;

    QString FDataFolder;
    int FHighestId = -1;
};
