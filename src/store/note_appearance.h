#pragma once

#include "common/colour.h"

#include <QString>
#include <memory>
#include <vector>

namespace SQLite {
class Database;
}

// One style of graph notes.
class TNoteAppearance {
public:
    int ID = -1;
    QString Name;
    int Shape = 2;
    int BorderW = 1;
    int BorderRnd = 7;
    TColorRef LineColor = 0;
    TColorRef BkColor = clNone;
    TColorRef FontColor = clWindowText;
    int OffsetX = 0;
    int OffsetY = 0;

    void Assign(const TNoteAppearance& source) { *this = source; }
    // "x;y" as stored; a text without ";" is the Y offset alone, and a part that is no integer
    // reads 0.
    void SetOffsetText(const QString& text);
    QString OffsetText() const;
};

// The note styles; item 0 is the default style, which is never stored.
class TNoteAppearances {
public:
    TNoteAppearances();

    int Count() const { return static_cast<int>(FItems.size()); }
    TNoteAppearance* Item(int index) const { return FItems.at(static_cast<size_t>(index)).get(); }

    void KeepDefaultOnly();
    void CopyFrom(const TNoteAppearances& source);
    // Takes over another list's styles: removes those it lacks, adds new ones in ID order and
    // updates the rest in place.
    void SyncFrom(const TNoteAppearances& source);
    QString IDListText() const;
    TNoteAppearance* FindByID(int id) const;
    int IndexOfID(int id) const;
    int MaxID() const;
    TNoteAppearance* InsertSorted(std::unique_ptr<TNoteAppearance> item);
    void Append(std::unique_ptr<TNoteAppearance> item) { FItems.push_back(std::move(item)); }
    // Any style but the default one.
    void RemoveAt(int index);
    void RetranslateDefault();

    // NoteAppearances of main.db.
    void Read(SQLite::Database& db);
    void Write(SQLite::Database& db) const;

private:
    std::vector<std::unique_ptr<TNoteAppearance>> FItems;
};
