#pragma once

#include <QTabWidget>
#include <QToolButton>

// Each page of the navigation panel in turn, shown by its button.
template <typename Visit> void VisitPages(QWidget& window, const Visit& visit) {
    auto* navigation = window.findChild<QWidget*>(QStringLiteral("pnlNavigation"));
    for (QToolButton* page : navigation->findChildren<QToolButton*>())
        if (page->objectName().startsWith(QStringLiteral("btn"))) {
            page->click();
            visit(*page);
        }
}

// Every tab of every tab page in sight, one after the other, ending where each began.
template <typename Visit> void VisitTabs(QWidget& window, const Visit& visit) {
    visit();
    for (QTabWidget* tabs : window.findChildren<QTabWidget*>()) {
        if (!tabs->isVisible())
            continue;
        const int shown = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->isTabVisible(i) && i != shown) {
                tabs->setCurrentIndex(i);
                visit();
            }
        tabs->setCurrentIndex(shown);
    }
}
