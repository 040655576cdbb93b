#pragma once

#include "rules/profile/Progress.h"

#include <QMap>
#include <QString>

namespace app {

// The player as the screens know them: every field of their slot, decoded. The store
// keeps them as texts (the profile map of the services); nothing above this layer
// reads those texts by name.
struct Player {
    // What the profile screen edits and the games follow.
    struct Switches {
        bool music = true;
        bool effects = true;
        bool timed = true;
        bool mistakes = true; // a free board may show the player's mistakes
        bool operator==(const Switches&) const = default;
    };

    int id = -1; // the slot 1..9; -1 when nobody plays
    QString name;
    bool current = false; // the slot the game starts with
    bool started = false; // a result of the campaign is stored
    bool storySeen = false;
    long long totalScore = 0;
    long long totalTime = 0; // seconds
    int doll = 0;            // 1 the male doll, 2 the female one; 0 for nobody
    Switches switches;
    // Rewards of achievements 14, 15 and 16.
    bool hints = false;
    bool clocks = false;
    bool multi = false;
    bool hintsExplained = false; // the pipes game has shown what hints are
    profile::Progress progress;

    bool exists() const { return id > 0; }
    // A slot that has been set up with a nickname: it has the progress lists.
    bool setUp() const { return !progress.empty(); }

    // From the profile map the store reads (its keys and text forms).
    static Player of(const QMap<QString, QString>& profile);
    // The same with its lists already decoded.
    static Player of(const QMap<QString, QString>& profile, profile::Progress progress);
    // The same switches in the map, as the store writes them.
    static void writeSwitches(const Switches& switches, QMap<QString, QString>& profile);
};

} // namespace app
