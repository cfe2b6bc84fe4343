#pragma once

#include <QString>

// Whole-text match with case: "*" any run, "?" one character, "[a-z0-9]" a set ("[^...]"
// negated; a backslash in a set takes the next character literally, \t \n \r \b \e \f \v
// standing for control characters); any other mask character matches itself.
bool MatchesWildcard(const QString& mask, const QString& text);
