#include "applets/applet_list.h"

#include <algorithm>

QList<TAppletItem> TAppletList::Load() {
    QList<TAppletItem> applets = MainDb().LoadApplets();
    for (const TAppletItem& applet : applets)
        FHighestId = std::max(FHighestId, applet.ID);
    return applets;
}

TAppletItem TAppletList::Add(const QList<TAppletItem>& applets, const QString& name,
                             const QString& address) {
    for (const TAppletItem& applet : applets)
        FHighestId = std::max(FHighestId, applet.ID);
    const TAppletItem applet{++FHighestId, name, address, false};
    MainDb().SaveApplet(applet);
    return applet;
}

void TAppletList::Change(const TAppletItem& applet) const {
    MainDb().SaveApplet(applet);
}

void TAppletList::Delete(int id) const {
    MainDb().DeleteApplet(id);
}
