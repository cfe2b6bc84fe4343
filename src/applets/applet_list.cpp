#include "applets/applet_list.h"

#include "common/errors.h"
#include "store/data_paths.h"
#include "store/sqlite_util.h"

#include <algorithm>

// The return type is deduced from the body, so this definition has to stand before the methods
// that use it.
template <typename TWork> auto TAppletList::OnMainDatabase(TWork&& work) const {
    return OnDatabaseFile(DataPaths::MainDatabase(FDataFolder), [&] {
        TMainDBManager db(FDataFolder);
        return work(db);
    });
}

QList<TAppletItem> TAppletList::Load(QString& problem) {
    QList<TAppletItem> applets;
    try {
        applets = OnMainDatabase([](TMainDBManager& db) { return db.LoadApplets(); });
    } catch (const EFileError& e) {
        problem = e.Message();
        return {TMainDBManager::DemoApplet()};
    }
    for (const TAppletItem& applet : applets)
        FHighestId = std::max(FHighestId, applet.ID);
    return applets;
}

TAppletItem TAppletList::Add(const QList<TAppletItem>& applets, const QString& name,
                             const QString& address) {
    for (const TAppletItem& applet : applets)
        FHighestId = std::max(FHighestId, applet.ID);
    // After 4 was the highest number seen, the next is 5, even if 4 has been deleted since. The
    // number is used up even when saving fails.
    const TAppletItem applet{++FHighestId, name, address, false};
    OnMainDatabase([&](TMainDBManager& db) { db.SaveApplet(applet); });
    return applet;
}

void TAppletList::Change(const TAppletItem& applet) const {
    OnMainDatabase([&](TMainDBManager& db) { db.SaveApplet(applet); });
}

void TAppletList::Delete(int id) const {
    OnMainDatabase([&](TMainDBManager& db) { db.DeleteApplet(id); });
}
