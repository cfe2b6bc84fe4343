/*
 * Guesses a gateway address from the first IPv4 interface address outside 127.x.x.x.
 */
#include "platform/network_address.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>

QString FirstLocalGatewayGuess() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return {};
    QString result;
    for (ifaddrs* a = list; a && result.isEmpty(); a = a->ifa_next) {
        // An interface without an address has a null ifa_addr.
        if (!a->ifa_addr || a->ifa_addr->sa_family != AF_INET)
            continue;
        const auto* in = reinterpret_cast<const sockaddr_in*>(a->ifa_addr);
        const quint32 address = ntohl(in->sin_addr.s_addr);
        if ((address >> 24) == 127)
            continue;
        result = QStringLiteral("%1.%2.%3.1")
                     .arg(address >> 24)
                     .arg((address >> 16) & 0xFF)
                     .arg((address >> 8) & 0xFF);
    }
    freeifaddrs(list);
    return result;
}
