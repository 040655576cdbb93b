#pragma once

#include "services/PlayerRecord.h"

#include <QByteArray>
#include <QString>

namespace services {

// A player in one file, to take to another computer or keep as a copy:
//
//   Cindermoor player
//   version 2
//   length <bytes of the body>
//   sha256 <hex digest of the body>
//   <empty line>
//   <body: the player as JSON>
//
// A file is read whole and checked before anything of it is used: its first line,
// its version, its length, its digest, and every value against what a player of this
// game can hold. A later version that adds to a player raises the version; this one
// refuses what it cannot read whole rather than read it in part. Version 1 files,
// written before free play kept bests, are players without bests.
class PlayerFile {
public:
    static constexpr int kVersion = 2;
    // Far more than a player takes (some 6 KiB): anything larger is not a player file.
    static constexpr qint64 kLargest = 1 << 20;

    enum class Refusal {
        None,
        Unreadable, // could not be opened or read
        Foreign,    // not a player file of this game
        Newer,      // written by a later version of the game
        Truncated,  // shorter than it says it is
        Damaged,    // changed since it was written, or holding what no player holds
    };

    struct Reading {
        Refusal refusal = Refusal::None;
        PlayerRecord player; // when nothing was refused
        QString why;         // for the console: what exactly was wrong
    };

    static QByteArray encode(const PlayerRecord& player);
    static Reading decode(const QByteArray& bytes, const PlayerCatalogue& catalogue);

    // Writes the file and reads it back; throws std::runtime_error unless the disk holds
    // it whole. A write that fails leaves what was there; a published file that does not
    // read back as written is removed.
    static void write(const QString& path, const PlayerRecord& player);
    // Reads a regular file of at most kLargest bytes; anything else is refused before a
    // byte of it is read.
    static Reading read(const QString& path, const PlayerCatalogue& catalogue);

    // The text id of the message telling the player why a file was refused.
    static QString refusalText(Refusal refusal);
};

} // namespace services
