#include "applets/applet_list.h"

QList<TAppletItem> TAppletList::Load() const {
    return MainDb().LoadApplets();
}

TAppletItem TAppletList::Add(const QList<TAppletItem>& applets, const QString& name,
                             const QString& address) const {
    const TAppletItem applet{applets.isEmpty() ? 1 : applets.last().ID + 1, name, address, false};
    MainDb().SaveApplet(applet);
    return applet;
}

void TAppletList::Change(const TAppletItem& applet) const {
    MainDb().SaveApplet(applet);
}

void TAppletList::Delete(int id) const {
    MainDb().DeleteApplet(id);
}
