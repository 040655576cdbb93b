/*
 * Writes a player to a file that carries its own length and digest, and reads such a file back
 * into a record or a refusal with a reason. The file is a text head, an empty line and a JSON
 * body. decode tests the head, then the body's length and digest, and hands the body to
 * decodeBody, which keeps the first wrong value in a Check while it fills a PlayerRecord. Rules
 * that tie values together follow the reads they depend on. write replaces the file in one step
 * and then reads it back to compare.
 */
#include "services/PlayerFile.h"

#include "rules/board/Whole.h"
#include "rules/freeplay/GameRules.h"
#include "rules/profile/Nickname.h"
#include "rules/profile/Progress.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSaveFile>

#ifdef _WIN32
#include <QFileInfo>
#else
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cmath>
#include <optional>
#include <stdexcept>

namespace services {
namespace {

// Shared by encode and decode: with another text here, files written before would come back as
// Foreign.
const QByteArray kFirstLine = QByteArrayLiteral("Cindermoor player");

// These names drive the writing, the key check and the reading alike. A name added here also needs
// a branch in progressList, whose last return takes any other key for found.
const char* const kProgressKeys[] = {"seq", "prc", "puzz", "cmp", "boss", "found"};

// The list of a player (or of a const player) under its key in the file.
template <class Player> auto progressList(Player& p, const QString& key) -> decltype((p.seq)) {
    // The double parentheses in the return type make it a reference, const for a const player:
    // toJson reads through it and decodeBody assigns through it.
    if (key == QLatin1String("seq"))
        return p.seq;
    if (key == QLatin1String("prc"))
        return p.prc;
    if (key == QLatin1String("puzz"))
        return p.puzz;
    if (key == QLatin1String("cmp"))
        return p.cmp;
    if (key == QLatin1String("boss"))
        return p.boss;
    return p.found;
}

QJsonObject toJson(const PlayerRecord& p) {
    QJsonObject progress;
    for (const char* key : kProgressKeys)
        progress.insert(QLatin1String(key), progressList(p, QLatin1String(key)));
    QJsonArray gear;
    for (int id : p.gear)
        gear.append(id);
    QJsonArray pieces;
    for (const PlayerRecord::Piece& piece : p.pieces)
        pieces.append(QJsonObject{{QStringLiteral("skin"), piece.skin},
                                  {QStringLiteral("piece"), piece.name}});
    // A missing value is written as null and not as 0, which keeps "no best" apart from a best of
    // 0. JSON numbers are doubles, exact for whole numbers up to 2^53.
    const auto orNull = [](const auto& value) {
        return value ? QJsonValue(double(*value)) : QJsonValue(QJsonValue::Null);
    };
    QJsonArray bests;
    for (const freeplay::Record& r : p.bests)
        bests.append(QJsonObject{{QStringLiteral("game"), static_cast<int>(r.game)},
                                 {QStringLiteral("size"), r.size},
                                 {QStringLiteral("difficulty"), static_cast<int>(r.difficulty)},
                                 {QStringLiteral("played"), r.best.played},
                                 {QStringLiteral("won"), r.best.won},
                                 {QStringLiteral("bestTime"), orNull(r.best.seconds)},
                                 {QStringLiteral("bestScore"), orNull(r.best.score)}});
    // These keys have to agree with the list in decodeBody, since Check::keys refuses a missing
    // key as well as an extra one.
    return {{QStringLiteral("name"), p.name},
            {QStringLiteral("doll"), p.doll},
            {QStringLiteral("started"), p.started},
            {QStringLiteral("story"), p.story},
            {QStringLiteral("score"), double(p.score)},
            {QStringLiteral("playTime"), double(p.playTime)},
            {QStringLiteral("sound"), p.sound},
            {QStringLiteral("effect"), p.effect},
            {QStringLiteral("timed"), p.timed},
            {QStringLiteral("mistakes"), p.mistakes},
            {QStringLiteral("multi"), p.multi},
            {QStringLiteral("clocks"), p.clocks},
            {QStringLiteral("hints"), p.hints},
            {QStringLiteral("hintsSeen"), p.hintsSeen},
            {QStringLiteral("pct"), p.pct},
            {QStringLiteral("progress"), progress},
            {QStringLiteral("gear"), gear},
            {QStringLiteral("achievements"), QJsonArray::fromStringList(p.achievements)},
            {QStringLiteral("pieces"), pieces},
            {QStringLiteral("bests"), bests}};
}

// Reads the body's values one by one; the first one that is wrong is kept as the reason
// and every read after it is ignored.
class Check {
public:
    explicit Check(const QJsonObject& object) : object_(object) {}

    bool failed() const { return !why_.isEmpty(); }
    const QString& why() const { return why_; }
    // An empty reason changes nothing, so the outcome of another check can be passed straight in,
    // as decodeBody does with checkProgress.
    void fail(const QString& why) {
        if (why_.isEmpty())
            why_ = why;
    }

    // The object holds these keys and no other.
    void keys(const QJsonObject& object, const QStringList& expected, const QString& where) {
        // Sorted copies are compared, so the order of keys in the file is free. A value that was
        // no object arrives here as an empty one and fails for holding no keys.
        QStringList held = object.keys();
        QStringList wanted = expected;
        held.sort();
        wanted.sort();
        if (held != wanted)
            fail(where + QStringLiteral(" holds ") + held.join(',') + QStringLiteral(", not ") +
                 wanted.join(','));
    }

    QString text(const QString& key, const QStringList& allowed = {}) {
        const QJsonValue v = object_.value(key);
        if (!v.isString()) {
            fail(key + QStringLiteral(" is not a text"));
            return {};
        }
        // A text outside the allowed ones is still returned; the caller goes on reading and asks
        // failed() later.
        if (!allowed.isEmpty() && !allowed.contains(v.toString()))
            fail(key + QStringLiteral(" is ") + v.toString());
        return v.toString();
    }

    // Takes 12 and 12.0, but not 12.5 or the text "12". The range is tested on the double, because
    // converting one that does not fit into qint64 is undefined. A failed read gives lowest, so
    // that casts made on the result still get a value within the range.
    qint64 whole(const QString& key, double lowest, double highest) {
        const QJsonValue v = object_.value(key);
        const double d = v.toDouble(-1);
        if (!v.isDouble() || d != std::floor(d) || d < lowest || d > highest) {
            fail(key + QStringLiteral(" is not a whole number from %1 to %2")
                           .arg(lowest, 0, 'f', 0)
                           .arg(highest, 0, 'f', 0));
            return qint64(lowest);
        }
        return qint64(d);
    }

    // A whole number, or null for none.
    std::optional<qint64> wholeOrNone(const QString& key, double lowest, double highest) {
        // An absent key is undefined and not null, so it goes on to whole and fails there; a value
        // that may be missing still has to be written as null.
        if (object_.value(key).isNull())
            return std::nullopt;
        return whole(key, lowest, highest);
    }

    QJsonArray array(const QString& key) {
        const QJsonValue v = object_.value(key);
        // Anything but a list is returned as an empty array, so the caller's loop simply does not
        // run.
        if (!v.isArray())
            fail(key + QStringLiteral(" is not a list"));
        return v.toArray();
    }

private:
    // A reference, not a copy: the object has to outlive the Check, which is why callers keep it
    // in a named local.
    const QJsonObject& object_;
    QString why_;
};

// What a real player's lists and totals hold together: each medal the one its level's
// wins make, each world's count of pieces what its levels gave, the share what the wins
// make, and no score without a win.
QString checkHeld(const PlayerRecord& p, const QStringList& prc, const QStringList& puzz) {
    using profile::Progress;
    const QLatin1String one("1");
    // The split lists below are indexed without a look at their size. checkProgress calls this
    // last, after it has refused lists that are not of their stored shape.
    const QStringList cmp = p.cmp.split(QLatin1Char(','));
    for (int n = 0; n < Progress::kLevels; ++n) {
        // A level's games lie side by side in prc. With three chests, level 2 (n = 1) takes
        // entries 3, 4 and 5, and the number of "1" among them decides the medal.
        const int won = int(prc.mid(Progress::kChests * n, Progress::kChests).count(one));
        if (profile::medalNamed(cmp[n]) != Progress::medalOf(won))
            return QStringLiteral("the medal of level %1 is not what its wins make").arg(n + 1);
    }
    const QStringList found = p.found.split(QLatin1Char(','));
    const int perWorld = Progress::kChests * Progress::kLevelsPerWorld;
    for (int w = 0; w < Progress::kWorlds; ++w) {
        // puzz runs in the same order as prc, so a world's gifts are one unbroken stretch of
        // perWorld entries.
        const int given = int(puzz.mid(perWorld * w, perWorld).count(one));
        if (found[w].toInt() != given)
            return QStringLiteral("world %1 counts %2 pieces where its levels gave %3")
                .arg(w + 1)
                .arg(found[w])
                .arg(given);
    }
    const int wins = int(prc.count(one));
    const double share = 100.0 * wins / Progress::kGames;
    // pct is a text and may be rounded, hence the tolerance. With 75 games one win makes 1.3333:
    // "1.33" is 0.0033 off and passes, "1.3" is 0.0333 off and does not.
    if (std::abs(p.pct.toDouble() - share) > 0.01)
        return QStringLiteral("a share of %1 where the wins make %2").arg(p.pct).arg(share);
    // wins counts prc alone, so a score that goes with nothing but a boss win needs the separate
    // look at p.boss.
    if (p.score > 0 && wins == 0 && !p.boss.contains(one))
        return QStringLiteral("a score without a win");
    return {};
}

QString checkProgress(const PlayerRecord& p) {
    // The shape comes first, since everything after it indexes the split lists by level and game.
    const QStringList malformed =
        profile::Progress::malformed({{QStringLiteral("seq"), p.seq},
                                      {QStringLiteral("prc"), p.prc},
                                      {QStringLiteral("puzz"), p.puzz},
                                      {QStringLiteral("cmp"), p.cmp},
                                      {QStringLiteral("boss"), p.boss},
                                      {QStringLiteral("found"), p.found}});
    if (!malformed.isEmpty())
        return malformed.join(QLatin1Char(',')) + QStringLiteral(" not of their stored shape");
    const QStringList seq = p.seq.split(QLatin1Char(','));
    // The games of a level may come in any order, so both sides are sorted before they are
    // compared. A code that is repeated or missing then shows as a difference.
    QStringList each = profile::Campaign::chestCodes();
    each.sort();
    for (int n = 0; n < profile::Progress::kLevels; ++n) {
        QStringList level = seq.mid(profile::Campaign::chests * n, profile::Campaign::chests);
        level.sort();
        if (level != each)
            return QStringLiteral("seq of level %1 is not the three games").arg(n + 1);
    }
    const QStringList prc = p.prc.split(QLatin1Char(','));
    const QStringList puzz = p.puzz.split(QLatin1Char(','));
    // One way only: a game won without a gift passes. The entry in the message counts from 0,
    // while levels and worlds in the other messages count from 1.
    for (int i = 0; i < profile::Progress::kGames; ++i)
        if (puzz[i] == QLatin1String("1") && prc[i] != QLatin1String("1"))
            return QStringLiteral("a gift of a game not won (entry %1)").arg(i);
    return checkHeld(p, prc, puzz);
}

// Free-play records: each of a board this game offers, once, and consistent in itself.
std::vector<freeplay::Record> checkedBests(Check& c) {
    std::vector<freeplay::Record> bests;
    for (const QJsonValue& v : c.array(QStringLiteral("bests"))) {
        // An element that is no object turns into an empty one here and is refused by the key
        // check that follows.
        const QJsonObject o = v.toObject();
        c.keys(o,
               {QStringLiteral("game"), QStringLiteral("size"), QStringLiteral("difficulty"),
                QStringLiteral("played"), QStringLiteral("won"), QStringLiteral("bestTime"),
                QStringLiteral("bestScore")},
               QStringLiteral("a best"));
        // Each record gets a Check of its own, because its values lie in o and not in the player's
        // object. Its reason is handed to c once the values are read.
        Check b(o);
        freeplay::Record r;
        // A failed read gives the lowest id, so the cast and the later call of offers work on an
        // id within the range even for a record that is already refused.
        r.game = static_cast<freeplay::Game>(b.whole(QStringLiteral("game"),
                                                     freeplay::GameRules::lowestId(),
                                                     freeplay::GameRules::highestId()));
        r.size = int(b.whole(QStringLiteral("size"), 1, 99));
        r.difficulty =
            static_cast<freeplay::Difficulty>(b.whole(QStringLiteral("difficulty"), 0, 2));
        r.best.played = int(b.whole(QStringLiteral("played"), 0, double(board::kLargestCount)));
        // The upper limit is the count just read, so played has to be read first: 6 won of 5
        // played is refused.
        r.best.won = int(b.whole(QStringLiteral("won"), 0, r.best.played));
        r.best.seconds = b.wholeOrNone(QStringLiteral("bestTime"), 0, double(board::kLargestTotal));
        r.best.score = b.wholeOrNone(QStringLiteral("bestScore"), 0, double(board::kLargestCount));
        c.fail(b.why());
        if (!freeplay::Puzzle::offers(r.game, r.size))
            c.fail(QStringLiteral("a best of a board this game does not offer"));
        // Only a win sets a best, and every win does.
        if ((r.best.won > 0) != r.best.seconds.has_value() ||
            (r.best.won > 0) != r.best.score.has_value())
            c.fail(QStringLiteral("a best without a win, or a win without a best"));
        // A board is game, size and difficulty together; two records may share a game and a size
        // when the difficulty differs.
        for (const freeplay::Record& earlier : bests)
            if (earlier.game == r.game && earlier.size == r.size &&
                earlier.difficulty == r.difficulty)
                c.fail(QStringLiteral("the same board's best twice"));
        bests.push_back(r);
    }
    return bests;
}

PlayerFile::Reading refused(PlayerFile::Refusal refusal, const QString& why) {
    PlayerFile::Reading r;
    r.refusal = refusal;
    r.why = why;
    return r;
}

// Reading goes on after a failure, as the Check methods return something usable, and the outcome
// is settled once at the end. checkProgress and the count of pieces are the steps that wait for a
// body without a failure so far.
PlayerFile::Reading decodeBody(const QByteArray& body, int version,
                               const PlayerCatalogue& catalogue) {
    using R = PlayerFile::Refusal;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return refused(R::Damaged,
                       QStringLiteral("the body is not a JSON object: ") + error.errorString());
    const QJsonObject o = doc.object();
    Check c(o);
    QStringList keys = {
        QStringLiteral("name"),     QStringLiteral("doll"),      QStringLiteral("started"),
        QStringLiteral("story"),    QStringLiteral("score"),     QStringLiteral("playTime"),
        QStringLiteral("sound"),    QStringLiteral("effect"),    QStringLiteral("timed"),
        QStringLiteral("mistakes"), QStringLiteral("multi"),     QStringLiteral("clocks"),
        QStringLiteral("hints"),    QStringLiteral("hintsSeen"), QStringLiteral("pct"),
        QStringLiteral("progress"), QStringLiteral("gear"),      QStringLiteral("achievements"),
        QStringLiteral("pieces")};
    // A version 1 body that holds bests is refused by the key check, and so is a later one without
    // them.
    if (version >= 2)
        keys << QStringLiteral("bests");
    c.keys(o, keys, QStringLiteral("the player"));
    PlayerRecord p;
    const QStringList yesNo = {QStringLiteral("Y"), QStringLiteral("N")};
    const QStringList zeroOne = {QStringLiteral("0"), QStringLiteral("1")};
    p.name = c.text(QStringLiteral("name"));
    if (!profile::Nickname::valid(p.name))
        c.fail(QStringLiteral("the name is not a nickname"));
    p.doll = int(c.whole(QStringLiteral("doll"), 1, 2));
    p.started = c.text(QStringLiteral("started"), yesNo);
    p.story = c.text(QStringLiteral("story"), {QStringLiteral("-1"), QStringLiteral("1")});
    // What the store takes: a total it would refuse later must not come in.
    p.score = c.whole(QStringLiteral("score"), 0, double(board::kLargestBroughtTotal));
    p.playTime = c.whole(QStringLiteral("playTime"), 0, double(board::kLargestBroughtTotal));
    p.sound = int(c.whole(QStringLiteral("sound"), 0, 1));
    p.effect = int(c.whole(QStringLiteral("effect"), 0, 1));
    p.timed = int(c.whole(QStringLiteral("timed"), 0, 1));
    p.mistakes = int(c.whole(QStringLiteral("mistakes"), 0, 1));
    p.multi = c.text(QStringLiteral("multi"), zeroOne);
    p.clocks = c.text(QStringLiteral("clocks"), zeroOne);
    p.hints = c.text(QStringLiteral("hints"), zeroOne);
    p.hintsSeen = c.text(QStringLiteral("hintsSeen"), yesNo);
    // The share stays a text in the record; fractionIn is called for the exception it throws, and
    // its result is not used.
    p.pct = c.text(QStringLiteral("pct"));
    try {
        board::fractionIn(p.pct, 0, 100, "pct");
    } catch (const std::invalid_argument&) {
        c.fail(QStringLiteral("pct is not a share"));
    }

    // A missing or mistyped progress becomes an empty object, so the key check reports it without
    // a test of its own.
    const QJsonObject progress = o.value(QStringLiteral("progress")).toObject();
    QStringList progressKeys;
    for (const char* key : kProgressKeys)
        progressKeys << QLatin1String(key);
    c.keys(progress, progressKeys, QStringLiteral("progress"));
    // A second Check reads inside progress. Its reason has to reach c before the failed() test
    // below, or checkProgress would run on lists that were not read.
    Check lists(progress);
    for (const QString& key : progressKeys)
        progressList(p, key) = lists.text(key);
    c.fail(lists.why());
    if (!c.failed())
        c.fail(checkProgress(p));

    for (const QJsonValue& v : c.array(QStringLiteral("gear"))) {
        // toInt gives -1 for a number with a fraction as well, so 2.5 is looked up as -1. Ids
        // already read are in p.gear, which is how the second 4 of [4, 4] is caught.
        const int id = v.toInt(-1);
        if (!v.isDouble() || !catalogue.gear.contains(id) || p.gear.contains(id))
            c.fail(QStringLiteral("gear that this game does not have, or twice"));
        p.gear << id;
    }
    for (const QJsonValue& v : c.array(QStringLiteral("achievements"))) {
        // Writing the number out again and comparing refuses forms such as "07", which toInt reads
        // as 7. Without that, "7" and "07" would pass as two achievements.
        const int id = v.toString().toInt();
        if (!v.isString() || id < 1 || id > 16 || QString::number(id) != v.toString() ||
            p.achievements.contains(v.toString()))
            c.fail(QStringLiteral("an achievement that this game does not have, or twice"));
        p.achievements << v.toString();
    }
    // Static, so the pattern is built on the first call and used again by later ones.
    static const QRegularExpression pieceName(QStringLiteral("^p_r[1-5]_c[1-5]$"));
    for (const QJsonValue& v : c.array(QStringLiteral("pieces"))) {
        const QJsonObject piece = v.toObject();
        c.keys(piece, {QStringLiteral("skin"), QStringLiteral("piece")}, QStringLiteral("a piece"));
        // The key check looks at names and not at types. A piece that is no text becomes an empty
        // string here, which the pattern below refuses.
        const PlayerRecord::Piece one{piece.value(QStringLiteral("skin")).toString(),
                                      piece.value(QStringLiteral("piece")).toString()};
        if (!catalogue.skins.contains(one.skin) || !pieceName.match(one.name).hasMatch() ||
            p.pieces.contains(one))
            c.fail(QStringLiteral("a piece that this game does not have, or twice"));
        p.pieces << one;
    }
    // Every piece a player holds came with a game that gave one.
    if (!c.failed() && p.pieces.size() > p.puzz.count(QLatin1Char('1')))
        c.fail(QStringLiteral("%1 pieces where %2 were found")
                   .arg(p.pieces.size())
                   .arg(p.puzz.count(QLatin1Char('1'))));
    if (version >= 2)
        p.bests = checkedBests(c);
    // Whatever was put into p after a failure is dropped here; the reason given is the first one
    // found.
    if (c.failed())
        return refused(R::Damaged, c.why());
    PlayerFile::Reading r;
    r.player = p;
    return r;
}

// toHex writes 64 lowercase digits, the form that decode's pattern asks for and compares with.
QByteArray digest(const QByteArray& body) {
    return QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex();
}

} // namespace

QByteArray PlayerFile::encode(const PlayerRecord& player) {
    const QByteArray body = QJsonDocument(toJson(player)).toJson(QJsonDocument::Indented);
    // decode reads the head by position, so the order of these lines is part of the format. Length
    // and digest cover the body alone, from the byte after the empty line; a body of 1200 bytes
    // gives "length 1200", counted in UTF-8 bytes and not in characters.
    return kFirstLine + "\nversion " + QByteArray::number(kVersion) + "\nlength " +
           QByteArray::number(body.size()) + "\nsha256 " + digest(body) + "\n\n" + body;
}

PlayerFile::Reading PlayerFile::decode(const QByteArray& bytes, const PlayerCatalogue& catalogue) {
    // The line break belongs to the test, so a first line that merely begins with the same words
    // is not taken.
    if (!bytes.startsWith(kFirstLine + '\n'))
        return refused(Refusal::Foreign, QStringLiteral("not a player file"));
    // Without an empty line the whole input is split as the head, which lets the version still be
    // read: a cut file of a later version is reported as Newer and not as Truncated. mid(1) drops
    // the first line.
    const qsizetype headEnd = bytes.indexOf("\n\n");
    const QList<QByteArray> head = (headEnd < 0 ? bytes : bytes.left(headEnd)).split('\n').mid(1);
    // The version first: a later version may lay out the rest of its head otherwise.
    bool ok = false;
    // ok starts as false and is set by toInt alone, so a head without a version line fails the
    // next test. For "version 12", mid(8) leaves "12".
    const int version =
        head.isEmpty() || !head[0].startsWith("version ") ? 0 : head[0].mid(8).toInt(&ok);
    if (!ok || version < 1)
        return refused(headEnd < 0 ? Refusal::Truncated : Refusal::Damaged,
                       QStringLiteral("no version"));
    if (version > kVersion)
        return refused(Refusal::Newer, QStringLiteral("version %1").arg(version));
    if (headEnd < 0)
        return refused(Refusal::Truncated, QStringLiteral("the head does not end"));
    static const QRegularExpression hex(QStringLiteral("^[0-9a-f]{64}$"));
    // With a head of other than three lines toLongLong does not run and ok is still true from the
    // version, so it is the -1 that leads to the refusal.
    const qint64 length =
        head.size() == 3 && head[1].startsWith("length ") ? head[1].mid(7).toLongLong(&ok) : -1;
    // A length of 0 or more means that there are three lines, so the earlier tests have to come
    // before head[2] is touched.
    if (!ok || length < 0 || !head[2].startsWith("sha256 ") ||
        !hex.match(QString::fromLatin1(head[2].mid(7))).hasMatch())
        return refused(Refusal::Damaged, QStringLiteral("the head is not version, length, sha256"));
    const QByteArray body = bytes.mid(headEnd + 2);
    // Too short and too long are told apart: where 1200 bytes were written, 900 count as cut off
    // and 1300 as damaged. The digest is compared once the sizes agree.
    if (body.size() < length)
        return refused(Refusal::Truncated,
                       QStringLiteral("%1 of %2 bytes").arg(body.size()).arg(length));
    if (body.size() > length)
        return refused(
            Refusal::Damaged,
            QStringLiteral("%1 bytes where %2 were written").arg(body.size()).arg(length));
    if (digest(body) != head[2].mid(7))
        return refused(Refusal::Damaged, QStringLiteral("the digest does not match"));
    // The digest tells that the body matches its head; whether the values hold together is for
    // decodeBody to find.
    return decodeBody(body, version, catalogue);
}

void PlayerFile::write(const QString& path, const PlayerRecord& player) {
    const QByteArray bytes = encode(player);
    // Throws and does not come back, so the calls below need no return after them.
    const auto fail = [&path](const QString& why) {
        throw std::runtime_error("cannot write " + path.toStdString() + ": " + why.toStdString());
    };
    // QSaveFile writes to a temporary file and puts it in place of path on commit; until then a
    // file already there stays as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        fail(file.errorString());
    // The bytes sit in Qt's buffer until flushed: a full disk shows only then, and the
    // commit that follows would publish what did reach the file.
    if (file.write(bytes) != bytes.size() || !file.flush() ||
        file.error() != QFileDevice::NoError) {
        // Taken before cancelWriting, so that the message speaks of the failed write and not of
        // the cancelling.
        const QString why = file.errorString();
        file.cancelWriting();
        fail(why);
    }
    if (!file.commit())
        fail(file.errorString());
    // What the disk gives back is what the player will carry away.
    QFile published(path);
    // One byte more than was written is asked for, so that a longer file shows too: after 1000
    // bytes, 1001 are requested. A file that does not open gives no bytes and fails the same
    // comparison.
    const QByteArray back =
        published.open(QIODevice::ReadOnly) ? published.read(bytes.size() + 1) : QByteArray();
    if (back.size() != bytes.size() || digest(back) != digest(bytes)) {
        // Closed first, as Windows does not remove a file that is still open. The commit has
        // already replaced what was at path, so the old file does not come back.
        published.close();
        QFile::remove(path);
        fail(QStringLiteral("the file read back holds %1 of the %2 bytes written")
                 .arg(back.size())
                 .arg(bytes.size()));
    }
}

PlayerFile::Reading PlayerFile::read(const QString& path, const PlayerCatalogue& catalogue) {
    QFile file;
#ifdef _WIN32
    if (!QFileInfo(path).isFile())
        return refused(Refusal::Unreadable, QStringLiteral("not a regular file"));
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly))
        return refused(Refusal::Unreadable, file.errorString());
#else
    // Opened without waiting: a named pipe or a device must not hold the screen until
    // something writes to it. Only a regular file is read, and only once its size is known.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return refused(Refusal::Unreadable, QString::fromLocal8Bit(std::strerror(errno)));
    struct stat info {};
    // fstat asks about the descriptor and not the path, so the file tested is the one read, even
    // if the path changes in between.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return refused(Refusal::Unreadable, QStringLiteral("not a regular file"));
    }
    // From here on file owns the descriptor and closes it on every return; where this open fails,
    // it is closed by hand.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return refused(Refusal::Unreadable, file.errorString());
    }
#endif
    // Tested before reading, so a huge file is not loaded; the read itself stops at kLargest + 1
    // bytes even if the file grows meanwhile.
    if (file.size() > kLargest)
        return refused(Refusal::Foreign, QStringLiteral("%1 bytes").arg(file.size()));
    const QByteArray bytes = file.read(kLargest + 1);
    // A read error can leave too few bytes. Without this test it would be reported as a file that
    // is cut off or foreign.
    if (file.error() != QFileDevice::NoError)
        return refused(Refusal::Unreadable, file.errorString());
    return decode(bytes, catalogue);
}

QString PlayerFile::refusalText(Refusal refusal) {
    // There is no default, so a compiler can warn when a Refusal is added without a case. The
    // return after the switch covers a value outside the enum.
    switch (refusal) {
    case Refusal::None:
        return {};
    case Refusal::Unreadable:
        return QStringLiteral("transfer.unreadable");
    case Refusal::Foreign:
        return QStringLiteral("transfer.foreign");
    case Refusal::Newer:
        return QStringLiteral("transfer.newer");
    case Refusal::Truncated:
        return QStringLiteral("transfer.truncated");
    case Refusal::Damaged:
        return QStringLiteral("transfer.damaged");
    }
    return {};
}

} // namespace services
