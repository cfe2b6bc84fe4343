#pragma once

#include <QString>

class TChannel;
class TDevice;
class TGroup;
class TGroupLog;

// The rich-text captions and hints of the device trees, one pair per level. Every text that
// comes from a device or the user is escaped, so a name never changes the markup around it.
namespace TreeTexts {

QString DeviceCaption(const TDevice& device);
QString DeviceHint(const TDevice& device);
QString GroupCaption(const TGroup& group);
QString GroupHint(const TGroup& group);
QString LogCaption(const TGroupLog& log);
QString LogHint(const TGroupLog& log);
QString ChannelCaption(const TChannel& channel);
QString ChannelHint(const TChannel& channel);

} // namespace TreeTexts
