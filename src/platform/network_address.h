#pragma once

#include <QString>

// The machine's first non-loopback IPv4 address with its last number set to 1 (the usual
// gateway of a controller's network); empty when none.
QString FirstLocalGatewayGuess();
