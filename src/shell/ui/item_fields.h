#pragma once

#include "common/time_model.h"

#include <QList>
#include <QPair>
#include <QWidget>

class QLabel;
class TTranslatedTexts;

// The form of one kind of configuration item on the device settings page: read-only rows and
// editable fields, filled by Load and read back by Store of the kind's form. Edited tells every
// change the user makes, never one that a load makes.
class TItemFields : public QWidget {
    Q_OBJECT
public:
    // context: the translation context of the form's captions (its class name).
    TItemFields(const char* context, QWidget* parent);

signals:
    void Edited();

protected:
    // Tells edits of every field of the form, except those inside skipped (it tells its own).
    void WatchEdits(const QWidget* skipped = nullptr);
    // Edited, unless the form is loading.
    void Edit();
    // A field's caption "Text:" that follows the language.
    QLabel* Caption(const char* source);
    QLabel* ReadOnlyLabel();

    TTranslatedTexts* FTexts;
    bool FLoading = false; // set while Load fills the fields
};

// Read-only rows "label: value" as a rich-text table, values in bold.
QString RowsText(const QList<QPair<QString, QString>>& rows);
// The time in seconds, or nothing for an unknown time.
QString TimeOrEmpty(TDateTime t);
// A number in the user's locale with every digit it has.
QString NumberText(double value);
