#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>

class QGroupBox;
class QWidget;

// The captions of a window that follow the interface language: each is kept with its source
// text and translated again when the owner hears that the language changed.
class TTranslatedTexts : public QObject {
public:
    TTranslatedTexts(QWidget* owner, const char* context);

    // The widget (a label or a button) shows format with %1 replaced by the translation of
    // source, now and after every language change; the widget is given back.
    template <class W>
    W* Captioned(W* widget, const char* source, const QString& format = QStringLiteral("%1")) {
        Text(widget, source,
             [widget, format](const QString& text) { widget->setText(format.arg(text)); });
        return widget;
    }
    QGroupBox* Titled(QGroupBox* box, const char* source);
    // Anything else: apply receives the translation.
    void Text(QObject* target, const char* source, std::function<void(const QString&)> apply);
    QString Translate(const char* source) const;
    void Retranslate();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct TEntry {
        QPointer<QObject> target;
        const char* source;
        std::function<void(const QString&)> apply;
    };
    const char* FContext;
    QList<TEntry> FEntries;
};
