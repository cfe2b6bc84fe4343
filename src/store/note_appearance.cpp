/*
 * Keeps a list of note styles in step with a database table and with other lists. The constructor
 * puts in item 0, which survives loading, syncing and removal, so positions from 1 on hold the
 * stored styles. Read() refills them in ID order, and Write() deletes rows whose IDs are gone and
 * replaces the rest. SyncFrom() edits the list in place, while CopyFrom() builds new objects.
 */
#include "store/note_appearance.h"

#include "store/sqlite_util.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

QString DefaultName() {
    return QCoreApplication::translate("NoteAppearances", "(default)");
}

// Surrounding blanks are ignored; a text such as "12px" or a number too large for int gives 0.
int IntOrZero(const QString& text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

} // namespace

void TNoteAppearance::SetOffsetText(const QString& text) {
    // Only the first semicolon splits: "3;-4" gives X 3 and Y -4, while "1;2;3" leaves "2;3" for
    // Y, which reads 0.
    const int semicolon = text.indexOf(QLatin1Char(';'));
    if (semicolon < 0) {
        OffsetX = 0;
        OffsetY = IntOrZero(text);
        return;
    }
    OffsetX = IntOrZero(text.left(semicolon));
    OffsetY = IntOrZero(text.mid(semicolon + 1));
}

QString TNoteAppearance::OffsetText() const {
    return QStringLiteral("%1;%2").arg(OffsetX).arg(OffsetY);
}

TNoteAppearances::TNoteAppearances() {
    auto item = std::make_unique<TNoteAppearance>();
    item->ID = 0;
    item->Name = DefaultName();
    FItems.push_back(std::move(item));
}

void TNoteAppearances::KeepDefaultOnly() {
    FItems.resize(1);
}

void TNoteAppearances::CopyFrom(const TNoteAppearances& source) {
    // Pointers to the old items dangle from here on, since the list is refilled with clones.
    FItems.clear();
    for (const auto& item : source.FItems)
        FItems.push_back(std::make_unique<TNoteAppearance>(*item));
}

void TNoteAppearances::SyncFrom(const TNoteAppearances& source) {
    // The search starts after item 0, so the default stays whatever the source holds.
    FItems.erase(std::remove_if(FItems.begin() + 1, FItems.end(),
                                [&](const std::unique_ptr<TNoteAppearance>& item) {
                                    return !source.FindByID(item->ID);
                                }),
                 FItems.end());
    for (const auto& item : source.FItems) {
        // Assigning into the existing object keeps pointers to it valid. The default matches by
        // its ID 0 as well, so its name and look are taken over too.
        if (TNoteAppearance* own = FindByID(item->ID))
            own->Assign(*item);
        else
            InsertSorted(std::make_unique<TNoteAppearance>(*item));
    }
}

QString TNoteAppearances::IDListText() const {
    QStringList ids;
    for (const auto& item : FItems)
        ids << QString::number(item->ID);
    return ids.join(QLatin1Char(','));
}

TNoteAppearance* TNoteAppearances::FindByID(int id) const {
    const int index = IndexOfID(id);
    return index < 0 ? nullptr : Item(index);
}

int TNoteAppearances::IndexOfID(int id) const {
    for (int i = 0; i < Count(); ++i)
        if (Item(i)->ID == id)
            return i;
    return -1;
}

int TNoteAppearances::MaxID() const {
    int max = -1;
    for (const auto& item : FItems)
        max = std::max(max, item->ID);
    return max;
}

TNoteAppearance* TNoteAppearances::InsertSorted(std::unique_ptr<TNoteAppearance> item) {
    // Finds the first larger ID: 3 goes into 0,2,5 before the 5. An equal ID lands after its twin,
    // and the largest goes to the end.
    auto at =
        std::find_if(FItems.begin(), FItems.end(),
                     [&](const std::unique_ptr<TNoteAppearance>& p) { return p->ID > item->ID; });
    return (*FItems.insert(at, std::move(item))).get();
}

void TNoteAppearances::RetranslateDefault() {
    FItems.front()->Name = DefaultName();
}

void TNoteAppearances::Read(SQLite::Database& db) {
    KeepDefaultOnly();
    SQLite::Statement q(db, "select * from NoteAppearances order by ID asc;");
    // A table without this column still loads, with the offsets left at 0; asking for a missing
    // column by name would throw.
    const bool hasOffset = HasColumn(q, "Offset");
    while (q.executeStep()) {
        auto style = std::make_unique<TNoteAppearance>();
        style->ID = q.getColumn("ID").getInt();
        style->Name = ColumnText(q.getColumn("Name"));
        style->Shape = q.getColumn("Shape").getInt();
        style->BorderW = q.getColumn("BorderW").getInt();
        style->BorderRnd = q.getColumn("BorderRnd").getInt();
        style->LineColor = ColorFromStored(q.getColumn("LineColor").getInt64());
        style->BkColor = ColorFromStored(q.getColumn("BkColor").getInt64());
        style->FontColor = ColorFromStored(q.getColumn("FontColor").getInt64());
        if (hasOffset)
            style->SetOffsetText(ColumnText(q.getColumn("Offset")));
        Append(std::move(style));
    }
}

void TNoteAppearances::Write(SQLite::Database& db) const {
    // The delete and the rewrites take effect together: if a statement throws, the transaction's
    // destructor rolls them back.
    SQLite::Transaction transaction(db);
    db.exec("delete from NoteAppearances where ID not in (" + Utf8(IDListText()) + ");");
    SQLite::Statement q(db, "REPLACE INTO NoteAppearances(ID,Name,Shape,BorderW,BorderRnd,"
                            "LineColor,BkColor,FontColor,Offset) VALUES(:ID,:Name,:Shape,:"
                            "BorderW,:BorderRnd,:LineColor,:BkColor,:FontColor,:Offset);");
    for (size_t i = 1; i < FItems.size(); ++i) {
        const TNoteAppearance& s = *FItems[i];
        // A statement that has run must be reset before it takes new values.
        q.reset();
        q.bind(":ID", s.ID);
        q.bind(":Name", Utf8(s.Name));
        q.bind(":Shape", s.Shape);
        q.bind(":BorderW", s.BorderW);
        q.bind(":BorderRnd", s.BorderRnd);
        q.bind(":LineColor", ColorToStored(s.LineColor));
        q.bind(":BkColor", ColorToStored(s.BkColor));
        q.bind(":FontColor", ColorToStored(s.FontColor));
        q.bind(":Offset", Utf8(s.OffsetText()));
        q.exec();
    }
    transaction.commit();
}

void TNoteAppearances::RemoveAt(int index) {
    if (index > 0 && index < Count())
        FItems.erase(FItems.begin() + index);
}
