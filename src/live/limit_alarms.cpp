/*
 * Compares each channel's last reading with its limits and reports only the changes. Check records
 * in FOut which side a channel is out on, and that record decides what the next Check reports and
 * what Active answers. FOut has no lock, so calls on one object must not overlap. The alarms
 * returned hold their own copies of name, limit and precision, so Text needs no access to the
 * device.
 */
#include "live/limit_alarms.h"

#include "live/curr_meas_device.h"
#include "presentation/sample_texts.h"

#include <QCoreApplication>
#include <cmath>
#include <optional>

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("CurrentMeasurements", text);
}

// Which side of the range the reading lies on; none when it is inside or not a number.
std::optional<TLimitAlarm::TKind> Side(const TCommonChannel& channel, double value) {
    // Both limits count as inside the range, as in the table's colouring.
    if (std::isnan(value) || (value >= channel.LoValue() && value <= channel.HiValue()))
        return std::nullopt;
    return value > channel.HiValue() ? TLimitAlarm::Above : TLimitAlarm::Below;
}

} // namespace

QString TLimitAlarm::Text(const QString& serialNo) const {
    const auto number = [this](double v) {
        return FormatFloat(precision, v, UserDecimalSeparator());
    };
    const QString where = QStringLiteral("[%1] ").arg(serialNo) +
                          Tr(QT_TRANSLATE_NOOP("CurrentMeasurements", "Channel \"%1\" (%2)"))
                              .arg(channelName)
                              .arg(channel + 1) +
                          QStringLiteral(": ");
    switch (kind) {
    case Above:
        return where + Tr(QT_TRANSLATE_NOOP("CurrentMeasurements", "%1 above the high value %2"))
                           .arg(number(value), number(limit));
    case Below:
        return where + Tr(QT_TRANSLATE_NOOP("CurrentMeasurements", "%1 below the low value %2"))
                           .arg(number(value), number(limit));
    case Back:
        break;
    }
    return where +
           Tr(QT_TRANSLATE_NOOP("CurrentMeasurements", "%1 back in range")).arg(number(value));
}

QList<TLimitAlarm> TLimitAlarms::Check(TCurrMeasDevice& device) {
    QList<TLimitAlarm> changes;
    // Creates an empty entry on a device's first check, which is why Active tests for an empty map
    // as well as for a missing one.
    std::map<int, TLimitAlarm::TKind>& out = FOut[device.SerialNo()];
    std::lock_guard<std::mutex> lock(device.Lock);
    for (int i = 0; i < device.Channels.size(); ++i) {
        TCurrMeasChannel& channel = *device.Channels[i];
        const TCommonChannel& c = channel.Settings;
        if (c.Format() != 0 || c.Mode() < 1)
            continue;
        TMeasurement last;
        {
            // The reading is copied so that the buffer is locked only briefly; the settings stay
            // covered by the device lock held for the whole loop.
            std::lock_guard<std::mutex> bufferLock(channel.Lock);
            last = channel.Buffer.Last();
        }
        const double value = last.value;
        if (std::isnan(value))
            continue; // a reading that did not read says nothing about the range
        const std::optional<TLimitAlarm::TKind> side = Side(c, value);
        const auto known = out.find(i);
        const bool wasOut = known != out.end();
        // A jump straight from one side to the other is reported as a new alarm, with no Back
        // between. With limits 10 and 100, the readings 120, 130, 5 and 50 give Above, nothing,
        // Below and Back.
        if (side && (!wasOut || known->second != *side)) {
            out[i] = *side;
            changes << TLimitAlarm{*side,
                                   i,
                                   c.Name(),
                                   value,
                                   *side == TLimitAlarm::Above ? c.HiValue() : c.LoValue(),
                                   c.Precision(),
                                   last.time};
        } else if (!side && wasOut) {
            // Back carries the limit of the side the channel had been out on, taken from the
            // present settings. It is worked out before the erase, which invalidates known.
            const double limit = known->second == TLimitAlarm::Above ? c.HiValue() : c.LoValue();
            out.erase(known);
            changes << TLimitAlarm{TLimitAlarm::Back, i,        c.Name(), value, limit,
                                   c.Precision(),     last.time};
        }
    }
    return changes;
}

bool TLimitAlarms::Active(const QString& serialNo) const {
    const auto device = FOut.find(serialNo);
    return device != FOut.end() && !device->second.empty();
}

void TLimitAlarms::Forget(const QString& serialNo) {
    FOut.erase(serialNo);
}
