/*
 * Builds, names and copies channel configurations and looks channels up in a log's list. The copy
 * runs in layers: the list creates a channel with itself as owner, the channel's Assign takes the
 * common fields through the base and adds the chart fields, and the list then renumbers if asked.
 * Owner and list position are not part of a copy.
 */
#include "store/channel.h"

#include "store/group_log.h"

#include <QCoreApplication>

namespace {

// Callers wrap the literal in QT_TRANSLATE_NOOP because lupdate cannot collect a text that arrives
// here as a variable.
QString Tr(const char* text) {
    return QCoreApplication::translate("Channel", text);
}

} // namespace

TCommonChannel::TCommonChannel(int id)
    : FID(id), FLabelON(Tr(QT_TRANSLATE_NOOP("Channel", "ON"))),
      FLabelOFF(Tr(QT_TRANSLATE_NOOP("Channel", "OFF"))) {}

QString TCommonChannel::Name() const {
    if (!FName.isEmpty())
        return FName;
    // ID 0 gives "(Channel 1)" and a negative ID gives "(Channel)".
    QString name = QLatin1Char('(') + Tr(QT_TRANSLATE_NOOP("Channel", "Channel"));
    if (FID >= 0)
        name += QLatin1Char(' ') + QString::number(FID + 1);
    return name + QLatin1Char(')');
}

QString TCommonChannel::CutLabelPrefix(const QString& text) {
    if (!text.startsWith(QLatin1Char('@')))
        return text;
    const int semicolon = text.indexOf(QLatin1Char(';'));
    // Later semicolons stay: "@2;a;b" gives "a;b". Without any semicolon the text is returned
    // whole.
    return semicolon < 0 ? text : text.mid(semicolon + 1);
}

QString TCommonChannel::ModeText(int mode) {
    switch (mode) {
    case -1:
        return Tr(QT_TRANSLATE_NOOP("Channel", "(unknown)"));
    case 0:
        return Tr(QT_TRANSLATE_NOOP("Channel", "(inactive)"));
    case 1:
        return Tr(QT_TRANSLATE_NOOP("Channel", "Hardware input"));
    case 2:
        return Tr(QT_TRANSLATE_NOOP("Channel", "Hardware output monitor"));
    case 3:
        return Tr(QT_TRANSLATE_NOOP("Channel", "Modbus"));
    case 4:
        return Tr(QT_TRANSLATE_NOOP("Channel", "Set point value"));
    case 5:
        return Tr(QT_TRANSLATE_NOOP("Channel", "Math function"));
    case 6:
        return Tr(QT_TRANSLATE_NOOP("Channel", "Controller"));
    case 7:
        return Tr(QT_TRANSLATE_NOOP("Channel", "Profile/timer"));
    case 8:
        return Tr(QT_TRANSLATE_NOOP("Channel", "Profile/timer")) +
               QStringLiteral(" (%1)").arg(Tr(QT_TRANSLATE_NOOP("Channel", "cycle counter")));
    case 10:
        return Tr(QT_TRANSLATE_NOOP("Channel", "Data from other channel"));
    // 9 has no case of its own and ends here, like every number above 10.
    default:
        return Tr(QT_TRANSLATE_NOOP("Channel", "(undefined)"));
    }
}

QString TCommonChannel::GetModeText(int mode) const {
    return ModeText(mode < 0 ? FMode : mode);
}

void TCommonChannel::Assign(const TCommonChannel& s) {
    SetID(s.ID());
    // The raw field is copied, so a source without a stored ID keeps -1 and SrcID() goes on
    // following the ID.
    FSrcID = s.FSrcID;
    SetNum(s.Num());
    // FName instead of Name(), otherwise the generated "(Channel n)" would be stored as a real
    // name.
    SetName(s.FName);
    SetMode(s.Mode());
    SetValueUnit(s.ValueUnit());
    SetFormat(s.Format());
    SetLabelON(s.LabelON());
    SetLabelOFF(s.LabelOFF());
    SetPrecision(s.Precision());
    SetHiValue(s.HiValue());
    SetLoValue(s.LoValue());
}

// The colour index is the list's count before this channel is added, so the first channel takes
// index 0. It reads the parameter because FOwner is initialised last.
TChannel::TChannel(TChannels* owner)
    : TCommonChannel(-1), FChartMax(HiValue()), FChartMin(LoValue()),
      FChartColor(DefaultChartColour(owner ? owner->Count() : 0)), FOwner(owner) {}

QString TChannel::StructPath() const {
    if (!FOwner || !FOwner->Log)
        return QStringLiteral("[ch-unknown]");
    return QStringLiteral("%1>%2").arg(FOwner->Log->StructPath()).arg(Num());
}

void TChannel::Assign(const TCommonChannel& source) {
    TCommonChannel::Assign(source);
    // A source that is only a TCommonChannel leaves the expression and chart settings as they
    // were.
    if (const auto* s = dynamic_cast<const TChannel*>(&source)) {
        SetExpression(s->Expression());
        SetChartManualRange(s->ChartManualRange());
        SetChartMax(s->ChartMax());
        SetChartMin(s->ChartMin());
        SetChartColor(s->ChartColor());
    }
}

TChannel* TChannels::FindByNum(int num) const {
    for (TChannel* c : *this)
        if (c->Num() == num)
            return c;
    return nullptr;
}

TChannel* TChannels::FindOrAddByNum(int num) {
    if (TChannel* c = FindByNum(num))
        return c;
    auto channel = std::make_unique<TChannel>(this);
    channel->SetNum(num);
    return Add(std::move(channel));
}

int TChannels::IndexOfSrcID(int srcID) const {
    for (int i = 0; i < Count(); ++i)
        if (Item(i)->SrcID() == srcID)
            return i;
    return -1;
}

void TChannels::CopyFrom(const TChannels& source, bool renumber, const QSet<int>& idFilter) {
    // The source must be another list, since this one is emptied first.
    Clear();
    for (TChannel* s : source) {
        // IDs above 255 are dropped only when a filter is given.
        if (!idFilter.isEmpty() && (s->ID() > 255 || !idFilter.contains(s->ID())))
            continue;
        auto copy = std::make_unique<TChannel>(this);
        copy->Assign(*s);
        TChannel* added = Add(std::move(copy));
        if (renumber) {
            // With filter {2, 5}, the copy of ID 5 gets ID 1 and SrcID 5, so IndexOfSrcID(5)
            // returns 1. This overwrites the source ID that Assign copied.
            added->SetSrcID(s->ID());
            added->SetID(Count() - 1);
        }
    }
}
