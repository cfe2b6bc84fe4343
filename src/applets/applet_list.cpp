#include "applets/applet_list.h"

#include "store/data_paths.h"
#include "store/sqlite_util.h"

template <typename TWork> auto TAppletList::OnMainDatabase(TWork&& work) const {
    return OnDatabaseFile(DataPaths::MainDatabase(FDataFolder), [&] {
        TMainDBManager db(FDataFolder);
        return work(db);
    });
}

QList<TAppletItem> TAppletList::Load() const {
    return OnMainDatabase([](TMainDBManager& db) { return db.LoadApplets(); });
}

TAppletItem TAppletList::Add(const QList<TAppletItem>& applets, const QString& name,
                             const QString& address) const {
    const TAppletItem applet{applets.isEmpty() ? 1 : applets.last().ID + 1, name, address, false};
    OnMainDatabase([&](TMainDBManager& db) { db.SaveApplet(applet); });
    return applet;
}

void TAppletList::Change(const TAppletItem& applet) const {
    OnMainDatabase([&](TMainDBManager& db) { db.SaveApplet(applet); });
}

void TAppletList::Delete(int id) const {
    OnMainDatabase([&](TMainDBManager& db) { db.DeleteApplet(id); });
}
