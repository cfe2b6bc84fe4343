#pragma once

#include "common/colour.h"
#include "store/common_item.h"

#include <QSet>
#include <QString>

class TChannels;
class TGroupLog;

// A channel's configuration; also the base of the current-measurement channel settings.
class TCommonChannel : public TCommonItem {
public:
    explicit TCommonChannel(int id = -1);

    // The ID the channel had in the list it was copied from; its own ID when none was stored.
    int SrcID() const { return FSrcID >= 0 ? FSrcID : FID; }
    void SetSrcID(int value) { FSrcID = value; }

    // The stored name, or "(Channel n)" from the ID while none is stored.
    QString Name() const;
    void SetName(const QString& value) { SetField(FName, value); }
    void SetLabelON(const QString& value) { SetField(FLabelON, CutLabelPrefix(value)); }
    void SetLabelOFF(const QString& value) { SetField(FLabelOFF, CutLabelPrefix(value)); }
    const QString& LabelON() const { return FLabelON; }
    const QString& LabelOFF() const { return FLabelOFF; }

    // Translated text of a channel mode; a negative mode stands for the channel's own.
    QString GetModeText(int mode = -1) const;
    static QString ModeText(int mode);

    virtual void Assign(const TCommonChannel& source);

    // "@2;Open" becomes "Open": the controller's prefix up to the first ";" is dropped.
    static QString CutLabelPrefix(const QString& text);

    QV_PROPERTY(int, ID);
    QV_PROPERTY(int, Num) = 0;
    QV_PROPERTY(int, Mode) = -1;
    QV_PROPERTY(QString, ValueUnit);
    QV_PROPERTY(int, Format) = 0;
    QV_PROPERTY(QString, Precision) = QStringLiteral("0.000");
    QV_PROPERTY(double, HiValue) = 1.0;
    QV_PROPERTY(double, LoValue) = 0.0;

private:
    int FSrcID = -1;
    QString FName;
    QString FLabelON;
    QString FLabelOFF;
};

// A channel of a log in the tree, with its chart settings.
class TChannel : public TCommonChannel {
public:
    explicit TChannel(TChannels* owner);

    TChannels* Owner() const { return FOwner; }
    QString StructPath() const;
    void Assign(const TCommonChannel& source) override;

    QV_PROPERTY(QString, Expression) = QStringLiteral("1");
    QV_PROPERTY(bool, ChartManualRange) = false;
    QV_PROPERTY(double, ChartMax);
    QV_PROPERTY(double, ChartMin);
    QV_PROPERTY(TColorRef, ChartColor);

private:
    TChannels* FOwner;
};

class TChannels : public TCommonItemList<TChannel> {
public:
    explicit TChannels(TGroupLog* log = nullptr) : Log(log) {}

    TGroupLog* Log;

    TChannel* FindByNum(int num) const;
    TChannel* FindOrAddByNum(int num);
    int IndexOfSrcID(int srcID) const;
    // Replaces the list with copies of the source's channels whose ID is in the filter (all
    // when it is empty); with renumber the copies are numbered anew and remember the old ID.
    void CopyFrom(const TChannels& source, bool renumber, const QSet<int>& idFilter = {});
};
