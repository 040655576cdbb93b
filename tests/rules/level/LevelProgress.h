#pragma once

// What the tests of the map's and the result panel's choices share: all the levels,
// and a player's progress with some of its stored lists written over.

#include "rules/profile/Progress.h"

#include <QMap>
#include <QString>

#include <vector>

namespace level_testing {

// The numbers of the campaign's 80 levels, in order.
inline std::vector<int> allNumbers() {
    std::vector<int> numbers;
    for (int n = 0; n < 80; ++n)
        numbers.push_back(n);
    return numbers;
}

// progress with the named lists ("cmp", "found", "boss"...) replaced as stored.
inline profile::Progress withLists(const profile::Progress& progress,
                                   const QMap<QString, QString>& replaced) {
    QMap<QString, QString> lists;
    progress.writeTo(lists);
    for (auto it = replaced.begin(); it != replaced.end(); ++it)
        lists[it.key()] = it.value();
    return profile::Progress(lists);
}

} // namespace level_testing
