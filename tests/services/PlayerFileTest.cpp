/*
 * Checks that a player record written to a file comes back equal, and that bad files are refused
 * with the reason that fits them. Records start from one full champion and are encoded as a text
 * head, an empty line and a JSON body; decoding takes those bytes with a catalogue of known gear
 * and skins. Tests of single values change the champion's body and wrap it in a new matching head,
 * so the refusal must come from the value and not from the digest. Other tests use real files, a
 * pipe and a full disk for failures that bytes in memory cannot show.
 */
#include "services/PlayerFile.h"
#include "support/FullDisk.h"
#include "support/PlayerRecords.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <chrono>
#include <functional>
#include <future>
#include <sys/stat.h>

using services::PlayerFile;
using services::PlayerRecord;
using Refusal = PlayerFile::Refusal;

namespace {

// The catalogue and the champion both take their skins from this list, so the champion's pieces
// belong to known pictures. A skin outside it, such as moon9 in a later case, must be refused.
const QStringList kSkins = {QStringLiteral("reactor1"), QStringLiteral("mill2")};

services::PlayerCatalogue catalogue() {
    services::PlayerCatalogue c;
    // Gear ids run from 1 to 24 without a gap, so gear 3 is known and gear 99, used in a later
    // case, is not.
    for (int id = 1; id <= 24; ++id)
        c.gear.insert(id);
    for (const QString& skin : kSkins)
        c.skins.insert(skin);
    return c;
}

// The name holds a letter outside ASCII, so the round trip also covers text that takes more bytes
// than characters in UTF-8.
PlayerRecord champion() {
    return testing_support::fullCampaign(QStringLiteral("Zoë-7"), {3, 12, 22, 23}, kSkins);
}

// A file around any body, with a head that matches it: what a careless or hostile
// writer could make, to reach the checks behind the digest.
QByteArray signedFile(const QByteArray& body, int version = PlayerFile::kVersion) {
    // The length counts the body's bytes, not its characters, and the digest covers the body
    // alone: for the body {} the head says length 2 and carries the hash of those two bytes.
    // Another version number still gets a matching length and digest, so nothing else in the head
    // gives a reason to refuse.
    return "Cindermoor player\nversion " + QByteArray::number(version) + "\nlength " +
           QByteArray::number(body.size()) + "\nsha256 " +
           QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex() + "\n\n" + body;
}

// The first empty line ends the head, and the 2 steps over its two line breaks. The file must hold
// such a line: without one, indexOf gives -1 and the cut would start at byte 1.
QByteArray bodyOf(const QByteArray& file) {
    return file.mid(file.indexOf("\n\n") + 2);
}

// The champion's body with one value changed (an undefined value removes the key).
QByteArray changedBody(const QString& key, const QJsonValue& value) {
    // The value is changed in the parsed object and the whole body is written anew, so the
    // champion's old length and digest no longer fit it. Only the body is returned; the caller has
    // to pass it through signedFile, or decoding would stop for want of a head.
    QJsonObject o = QJsonDocument::fromJson(bodyOf(PlayerFile::encode(champion()))).object();
    if (value.isUndefined())
        o.remove(key);
    else
        o.insert(key, value);
    return QJsonDocument(o).toJson();
}

// The champion's body with one value of one free-play record changed.
QByteArray changedBest(int index, const QString& key, const QJsonValue& value) {
    QJsonObject o = QJsonDocument::fromJson(bodyOf(PlayerFile::encode(champion()))).object();
    QJsonArray bests = o.value(QStringLiteral("bests")).toArray();
    // toArray and toObject hand out copies, so the changed record must go back into the array and
    // the array back into the body, or the change would be lost. The index must be that of a
    // record the champion has.
    QJsonObject best = bests[index].toObject();
    if (value.isUndefined())
        best.remove(key);
    else
        best.insert(key, value);
    bests[index] = best;
    o.insert(QStringLiteral("bests"), bests);
    return QJsonDocument(o).toJson();
}

QByteArray withBestTwice() {
    QJsonObject o = QJsonDocument::fromJson(bodyOf(PlayerFile::encode(champion()))).object();
    QJsonArray bests = o.value(QStringLiteral("bests")).toArray();
    // The repeat is an exact copy of a valid record, so nothing but the repetition itself can
    // cause the refusal.
    bests.append(bests[0]);
    o.insert(QStringLiteral("bests"), bests);
    return QJsonDocument(o).toJson();
}

QByteArray changedProgress(const QString& list, const QString& text) {
    QJsonObject o = QJsonDocument::fromJson(bodyOf(PlayerFile::encode(champion()))).object();
    // The progress lists sit one object deeper than the other fields, each a single text of
    // entries joined by commas. The caller passes the whole new text, not one entry, and the
    // changed copy is then put back into the body.
    QJsonObject progress = o.value(QStringLiteral("progress")).toObject();
    progress.insert(list, text);
    o.insert(QStringLiteral("progress"), progress);
    return QJsonDocument(o).toJson();
}

} // namespace

TEST(PlayerFile, APlayerComesBackWholeThroughAFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("champion.cindermoor-player"));
    PlayerFile::write(path, champion());
    const PlayerFile::Reading r = PlayerFile::read(path, catalogue());
    EXPECT_EQ(r.refusal, Refusal::None) << r.why.toStdString();
    EXPECT_EQ(r.player, champion());

    // A new player, with nothing won and nothing owned, too.
    PlayerRecord fresh = champion();
    fresh.gear.clear();
    fresh.achievements.clear();
    fresh.pieces.clear();
    fresh.bests.clear();
    // A new player's lists are full length and filled with zeros, not empty: 240 games, 80 medals
    // at three games each, and eight worlds. A list that is too short is refused, as a later case
    // shows.
    fresh.prc = fresh.puzz = QStringList(240, QStringLiteral("0")).join(',');
    fresh.cmp = QStringList(80, QStringLiteral("none")).join(',');
    fresh.boss = fresh.found = QStringLiteral("0,0,0,0,0,0,0,0");
    // Score and share have to drop to zero together with the wins, since a score without a win is
    // refused as a lie.
    fresh.score = fresh.playTime = 0;
    fresh.pct = QStringLiteral("0");
    const PlayerFile::Reading back = PlayerFile::decode(PlayerFile::encode(fresh), catalogue());
    EXPECT_EQ(back.refusal, Refusal::None) << back.why.toStdString();
    EXPECT_EQ(back.player, fresh);
}

TEST(PlayerFile, AFileThatCannotBeReadWholeIsRefusedForWhatItIs) {
    const QByteArray good = PlayerFile::encode(champion());
    // Index of the first byte of the body, found the same way as in bodyOf.
    const qsizetype bodyAt = good.indexOf("\n\n") + 2;
    QByteArray flipped = good;
    // Whatever byte stands here is sure to change, as an 'a' becomes 'b' and anything else becomes
    // 'a'. The length stays right, so only the digest can tell.
    flipped[bodyAt + 40] = flipped[bodyAt + 40] == 'a' ? 'b' : 'a';
    QByteArray wrongDigest = good;
    // The 7 steps over the word and its blank to the first digits of the digest. Four characters
    // replace four, so the head keeps its shape and the body is untouched.
    wrongDigest.replace(good.indexOf("sha256 ") + 7, 4, "0000");
    QByteArray longer = good;
    // A 1 is put before the digits of the length, so 500 would become 1500 and the head promises
    // more bytes than follow.
    longer.replace("\nlength ", "\nlength 1");

    // The reasons have an order. A wrong first line is Foreign whatever follows, and a later
    // version is Newer even when its head lacks a length and digest, so the version must be judged
    // before the rest. Too few bytes are Truncated, while extra or changed ones are Damaged. The
    // picture's size is given as 16 because its bytes include zeros, which would otherwise end the
    // text early.
    const struct {
        const char* what;
        QByteArray bytes;
        Refusal refusal;
    } cases[] = {
        {"an empty file", QByteArray(), Refusal::Foreign},
        {"a picture", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), Refusal::Foreign},
        {"the body alone", bodyOf(good), Refusal::Foreign},
        {"another game's first line", "Cindermoor playlist\nversion 1\n\n{}", Refusal::Foreign},
        {"a later version", signedFile("{\"anything\": \"new\"}", PlayerFile::kVersion + 1),
         Refusal::Newer},
        {"a later version with a new head", "Cindermoor player\nversion 9\nparts 2\n\n...",
         Refusal::Newer},
        {"cut in the head", good.left(30), Refusal::Truncated},
        {"cut after the first line", "Cindermoor player\n", Refusal::Truncated},
        {"cut in the body", good.left(bodyAt + 100), Refusal::Truncated},
        {"one byte short", good.chopped(1), Refusal::Truncated},
        {"a head that says more than is there", longer, Refusal::Truncated},
        {"a byte changed in the body", flipped, Refusal::Damaged},
        {"a digest that does not match", wrongDigest, Refusal::Damaged},
        {"bytes added at the end", good + "x", Refusal::Damaged},
        {"version 0", signedFile(bodyOf(good), 0), Refusal::Damaged},
        {"no length", QByteArray(good).replace("\nlength ", "\nsize "), Refusal::Damaged},
        {"a body that is not JSON", signedFile("not json at all"), Refusal::Damaged},
    };
    for (const auto& c : cases) {
        const PlayerFile::Reading r = PlayerFile::decode(c.bytes, catalogue());
        EXPECT_EQ(r.refusal, c.refusal) << c.what << ": " << r.why.toStdString();
        EXPECT_FALSE(r.why.isEmpty()) << c.what;
        EXPECT_EQ(r.player, PlayerRecord()) << c.what << ": nothing of a refused file is kept";
    }
}

TEST(PlayerFile, ValuesNoPlayerOfThisGameHoldsAreRefusedEvenWhenSigned) {
    QJsonObject unknownPiece{{QStringLiteral("skin"), QStringLiteral("moon9")},
                             {QStringLiteral("piece"), QStringLiteral("p_r1_c1")}};
    // Several cases lean on what the champion holds. Record 0 must have a win and fewer than 13
    // games played, and record 1 must have no win, or the changed value would be acceptable. The
    // text cuts match entry widths: mid(2) drops a one-digit entry with its comma, mid(5) drops
    // "gold,", and mid(6) drops three one-digit entries, replaced by an order naming game 1 twice.
    // Dropping one of the 240 wins leaves 239, a short list.
    const struct {
        const char* what;
        QByteArray body;
    } cases[] = {
        {"a name with an apostrophe",
         changedBody(QStringLiteral("name"), QStringLiteral("O'Neil"))},
        {"the free slot's name", changedBody(QStringLiteral("name"), QStringLiteral("?"))},
        {"an empty name", changedBody(QStringLiteral("name"), QString())},
        {"a name too long", changedBody(QStringLiteral("name"), QStringLiteral("Elevenchars"))},
        {"a name with a line break", changedBody(QStringLiteral("name"), QStringLiteral("a\nb"))},
        // what the editor refuses, the file may not bring either
        {"a name turned by an override",
         changedBody(QStringLiteral("name"), QString::fromUtf16(u"\u202EboB"))},
        {"a name in an embedding",
         changedBody(QStringLiteral("name"), QString::fromUtf16(u"\u202ABob"))},
        {"a name on two lines",
         changedBody(QStringLiteral("name"), QString::fromUtf16(u"Bo\u2028b"))},
        {"a name with a C1 control",
         changedBody(QStringLiteral("name"), QString::fromUtf16(u"Bob\u0085"))},
        {"the free slot's name and a zero-width space",
         changedBody(QStringLiteral("name"), QString::fromUtf16(u"?\u200B"))},
        {"the free slot's name after a blank",
         changedBody(QStringLiteral("name"), QStringLiteral(" ?"))},
        {"a zero-width joiner alone",
         changedBody(QStringLiteral("name"), QString::fromUtf16(u"\u200D"))},
        {"a third doll", changedBody(QStringLiteral("doll"), 3)},
        {"a negative score", changedBody(QStringLiteral("score"), -5)},
        {"a score in pieces", changedBody(QStringLiteral("score"), 1.5)},
        {"a score as text", changedBody(QStringLiteral("score"), QStringLiteral("100"))},
        {"a switch at 2", changedBody(QStringLiteral("timed"), 2)},
        {"a share above all", changedBody(QStringLiteral("pct"), QStringLiteral("100.5"))},
        {"a share that is no number", changedBody(QStringLiteral("pct"), QStringLiteral("nan"))},
        {"a score the store would refuse", changedBody(QStringLiteral("score"), 2e12)},
        {"a missing field", changedBody(QStringLiteral("story"), QJsonValue::Undefined)},
        {"a field of no player", changedBody(QStringLiteral("friends"), QJsonArray())},
        {"no free-play records", changedBody(QStringLiteral("bests"), QJsonValue::Undefined)},
        {"a best of a fifth game", changedBest(0, QStringLiteral("game"), 5)},
        {"a best of a board not offered", changedBest(0, QStringLiteral("size"), 7)},
        {"a best of a fourth difficulty", changedBest(0, QStringLiteral("difficulty"), 3)},
        {"more wins than games", changedBest(0, QStringLiteral("won"), 13)},
        {"games played below zero", changedBest(0, QStringLiteral("played"), -1)},
        {"games played one short of overflowing",
         changedBest(0, QStringLiteral("played"), 2147483647)},
        {"a win with no best time", changedBest(0, QStringLiteral("bestTime"), QJsonValue::Null)},
        {"a best score without a win", changedBest(1, QStringLiteral("bestScore"), 300)},
        {"a best time in pieces", changedBest(0, QStringLiteral("bestTime"), 36.5)},
        {"a best score past a whole number", changedBest(0, QStringLiteral("bestScore"), 3e9)},
        {"a best missing a field", changedBest(0, QStringLiteral("won"), QJsonValue::Undefined)},
        {"the same board twice", withBestTwice()},
        {"gear this game lacks", changedBody(QStringLiteral("gear"), QJsonArray{3, 99})},
        {"the same gear twice", changedBody(QStringLiteral("gear"), QJsonArray{3, 3})},
        {"achievement 17", changedBody(QStringLiteral("achievements"), QJsonArray{"17"})},
        {"a piece of an unknown picture",
         changedBody(QStringLiteral("pieces"), QJsonArray{unknownPiece})},
        {"a game order with a game twice",
         changedProgress(QStringLiteral("seq"), QStringLiteral("1,1,2,") + champion().seq.mid(6))},
        {"a short list of wins", changedProgress(QStringLiteral("prc"), champion().prc.mid(2))},
        {"a gift for a game not won",
         changedProgress(QStringLiteral("prc"), QStringLiteral("0,") + champion().prc.mid(2))},
        {"a medal of no metal", changedProgress(QStringLiteral("cmp"), QStringLiteral("platinum,") +
                                                                           champion().cmp.mid(5))},
        {"more pieces than a world's games give",
         changedProgress(QStringLiteral("found"), QStringLiteral("31,25,25,25,25,25,25,25"))},
        {"a ninth boss",
         changedProgress(QStringLiteral("boss"), QStringLiteral("1,1,1,1,1,1,1,1,1"))},
    };
    for (const auto& c : cases) {
        // The body is signed with the current version, which requires bests; that is why leaving
        // them out is refused here.
        const PlayerFile::Reading r = PlayerFile::decode(signedFile(c.body), catalogue());
        EXPECT_EQ(r.refusal, Refusal::Damaged) << c.what;
        EXPECT_EQ(r.player, PlayerRecord()) << c.what;
    }
}

TEST(PlayerFile, AFileFromBeforeFreePlayIsAPlayerWithoutBests) {
    // Version 1 and the bests exclude each other: without them such a file is accepted and gives
    // an empty list, with them it is Damaged.
    const QByteArray withoutBests = changedBody(QStringLiteral("bests"), QJsonValue::Undefined);
    PlayerRecord expected = champion();
    expected.bests.clear();
    const PlayerFile::Reading old = PlayerFile::decode(signedFile(withoutBests, 1), catalogue());
    EXPECT_EQ(old.refusal, Refusal::None) << old.why.toStdString();
    EXPECT_EQ(old.player, expected);

    // Bests are no field of the first version: such a file was not written by this game.
    const PlayerFile::Reading mixed =
        PlayerFile::decode(signedFile(bodyOf(PlayerFile::encode(champion())), 1), catalogue());
    EXPECT_EQ(mixed.refusal, Refusal::Damaged);
}

TEST(PlayerFile, FilesThatAreNotThereOrTooLargeAreRefusedBeforeBeingRead) {
    QTemporaryDir dir;
    EXPECT_EQ(PlayerFile::read(dir.filePath(QStringLiteral("gone")), catalogue()).refusal,
              Refusal::Unreadable);
    EXPECT_EQ(PlayerFile::read(dir.path(), catalogue()).refusal, Refusal::Unreadable) << "a folder";
    QFile big(dir.filePath(QStringLiteral("big")));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    big.write(PlayerFile::encode(champion()));
    // The file starts as a valid player and is then padded beyond the largest size allowed. Had it
    // been read and decoded, the added bytes would have made it Damaged, so Foreign shows that the
    // size was checked first.
    big.write(QByteArray(PlayerFile::kLargest, ' '));
    // Closing flushes the buffered bytes, so the reader sees the file at its full size.
    big.close();
    EXPECT_EQ(PlayerFile::read(big.fileName(), catalogue()).refusal, Refusal::Foreign);
}

TEST(PlayerFile, AFileThatCannotBeWrittenIsAnError) {
    QTemporaryDir dir;
    EXPECT_THROW(PlayerFile::write(dir.filePath(QStringLiteral("no/such/folder/x")), champion()),
                 std::runtime_error);
    EXPECT_THROW(PlayerFile::write(dir.path(), champion()), std::runtime_error) << "a folder";
}

// A full disk takes the bytes into the writer's buffer and refuses them when they are
// flushed: the write must fail there, and never leave an empty or short file named as
// the player's, nor spoil the file that was there before.
TEST(PlayerFile, AWriteToAFullDiskFailsAndLeavesWhatWasThere) {
    testing_support::FullDisk disk;
    const QString earlier = disk.path() + QStringLiteral("/earlier.cindermoor-player");
    const QString fresh = disk.path() + QStringLiteral("/fresh.cindermoor-player");
    PlayerRecord before = champion();
    // Another name makes the earlier record differ from the champion, so the comparison at the end
    // can tell whether the failed write replaced it.
    before.name = QStringLiteral("Before");
    // This write needs room, so it has to come before the disk is filled.
    PlayerFile::write(earlier, before);
    disk.fill();
    EXPECT_THROW(PlayerFile::write(earlier, champion()), std::runtime_error);
    EXPECT_THROW(PlayerFile::write(fresh, champion()), std::runtime_error);
    disk.free();
    const PlayerFile::Reading kept = PlayerFile::read(earlier, catalogue());
    EXPECT_EQ(kept.refusal, Refusal::None) << kept.why.toStdString();
    EXPECT_EQ(kept.player, before);
    EXPECT_FALSE(QFileInfo::exists(fresh));
    // Hidden files are listed too, since a temporary file may have a name that starts with a dot.
    // The filter leaves out files on the disk without the game's name in theirs.
    EXPECT_EQ(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden).filter("cindermoor"),
              QStringList{QStringLiteral("earlier.cindermoor-player")})
        << "no temporary file left";
}

// What is not a regular file is refused at once: a named pipe would otherwise hold the
// screen until something wrote to it, a device would be read without end.
TEST(PlayerFile, OnlyARegularFileIsRead) {
    QTemporaryDir dir;
    const QString pipe = dir.filePath(QStringLiteral("pipe.cindermoor-player"));
    // Nothing ever opens this pipe for writing unless the read blocks, so a plain open for reading
    // would wait.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    for (const QString& path : {pipe, QStringLiteral("/dev/zero"), dir.path()}) {
        SCOPED_TRACE(path.toStdString());
        // The read runs on its own thread so that this one can give up on it. The launch policy
        // matters: a deferred call would never become ready by waiting for a time. The path is
        // captured by reference, which holds because each pass waits for the reader before it
        // ends.
        auto reading =
            std::async(std::launch::async, [&path] { return PlayerFile::read(path, catalogue()); });
        if (reading.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
            // Let the reader go before failing, or the test would hang with it.
            QFile writer(pipe);
            // A reader waiting on the pipe wakes when the other end is opened, and closing it
            // again gives that reader the end of the file.
            if (writer.open(QIODevice::WriteOnly))
                writer.close();
            ADD_FAILURE() << "the read blocked";
            reading.wait();
            continue;
        }
        EXPECT_EQ(reading.get().refusal, Refusal::Unreadable);
    }
}

// A signed file whose figures no real player can have together is a file that lies.
TEST(PlayerFile, FiguresNoRealPlayerHasTogetherAreRefused) {
    // Joins equal entries with commas: "0" three times gives "0,0,0", with no comma at the end.
    const auto withAll = [](const QString& entry, int count) {
        return QStringList(count, entry).join(QLatin1Char(','));
    };
    // A player who has won nothing: nothing found, no medal, no share.
    PlayerRecord beginner = champion();
    beginner.prc = beginner.puzz = withAll(QStringLiteral("0"), 240);
    beginner.cmp = withAll(QStringLiteral("none"), 80);
    beginner.boss = beginner.found = withAll(QStringLiteral("0"), 8);
    beginner.pct = QStringLiteral("0");
    beginner.pieces.clear();
    beginner.score = 0;
    const PlayerFile::Reading honest =
        PlayerFile::decode(PlayerFile::encode(beginner), catalogue());
    // This is the control for the cases built on the beginner. If the honest beginner were
    // refused, their refusals would prove nothing, so the test stops here.
    ASSERT_EQ(honest.refusal, Refusal::None) << honest.why.toStdString();

    // Each lie leaves values that are well formed alone but disagree with the rest or reach a
    // limit. For silver, mid(4) cuts "gold" and keeps the comma, so "gold,gold" becomes
    // "silver,gold". The changed list of pieces found adds up to 199, one short of the 200 that
    // eight worlds of 25 make.
    const struct {
        const char* what;
        std::function<void(PlayerRecord&)> lie;
    } cases[] = {
        {"a total at the store's limit, with no room to play on",
         [](PlayerRecord& p) { p.score = 1'000'000'000'000LL; }},
        {"a play time at the store's limit",
         [](PlayerRecord& p) { p.playTime = 1'000'000'000'000LL; }},
        {"a silver medal where all three games were won",
         [](PlayerRecord& p) { p.cmp = QStringLiteral("silver") + p.cmp.mid(4); }},
        {"a world counting a piece its levels did not give",
         [](PlayerRecord& p) { p.found = QStringLiteral("25,25,25,25,25,25,25,24"); }},
        {"a share of one half where every game was won",
         [](PlayerRecord& p) { p.pct = QStringLiteral("50"); }},
        {"pieces of a picture without a piece found",
         [&](PlayerRecord& p) {
             // The pieces are saved first, because the next line overwrites the whole record with
             // the beginner, who has none.
             const QList<PlayerRecord::Piece> pieces = p.pieces;
             p = beginner;
             p.pieces = pieces;
         }},
        {"a score without a win",
         [&](PlayerRecord& p) {
             // Starting from the beginner leaves the score as the only figure that speaks of a
             // win.
             p = beginner;
             p.score = 682;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerRecord lying = champion();
        c.lie(lying);
        // Encoding the lying record gives it a matching length and digest, so the refusal has to
        // come from comparing its figures.
        const PlayerFile::Reading r = PlayerFile::decode(PlayerFile::encode(lying), catalogue());
        EXPECT_EQ(r.refusal, Refusal::Damaged);
        EXPECT_FALSE(r.why.isEmpty());
    }
}
