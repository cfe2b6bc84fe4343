/*
 * Applies each translated text at once and keeps its source and setter; an event filter on the
 * owner runs all setters again when the language changes.
 */
#include "widgets/translated_texts.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>

TTranslatedTexts::TTranslatedTexts(QWidget* owner, const char* context)
    : QObject(owner), FContext(context) {
    owner->installEventFilter(this);
}

QString TTranslatedTexts::Translate(const char* source) const {
    return QCoreApplication::translate(FContext, source);
}

void TTranslatedTexts::Text(QObject* target, const char* source,
                            std::function<void(const QString&)> apply) {
    apply(Translate(source));
    // Only the pointer to the source is kept, so it must outlive this object, as a string literal
    // does.
    FEntries.append({target, source, std::move(apply)});
}

QGroupBox* TTranslatedTexts::Titled(QGroupBox* box, const char* source) {
    Text(box, source, [box](const QString& text) { box->setTitle(text); });
    return box;
}

void TTranslatedTexts::Retranslate() {
    // The setters may hold plain pointers to their widgets; the guarded target turns null when the
    // widget is destroyed, and its entry is then skipped.
    for (const TEntry& entry : FEntries)
        if (entry.target)
            entry.apply(Translate(entry.source));
}

bool TTranslatedTexts::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::LanguageChange && watched == parent())
        Retranslate();
    return QObject::eventFilter(watched, event);
}
