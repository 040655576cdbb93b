/*
 * Writes a puzzle as thirteen symbols at fixed places and reads it back. Encoding appends the
 * check symbol last; decoding cleans the text, tests alphabet, version, length and check in that
 * order, and only then interprets the fields. The first test that fails decides the refusal, which
 * messageId turns into a text id.
 */
#include "rules/freeplay/PuzzleCode.h"

#include "rules/freeplay/GameRules.h"

namespace freeplay {
namespace {

// A symbol's place in this string is its value, 0 to 31, so each carries five bits. Reordering it
// would change what existing codes mean.
const QString symbols = QStringLiteral("0123456789ABCDEFGHJKMNPQRSTVWXYZ");
constexpr int seedSymbols = 7; // 35 bits, of which the seed fills the lower 32
constexpr int headLength = 5;  // version, game, two size digits, difficulty
// 5 + 7 + 1 = 13, counted without the dash, which normalised() drops.
constexpr int length = headLength + seedSymbols + 1;

QChar gameLetter(Game game) {
    const GameRules* rules = GameRules::of(game);
    return rules ? rules->codeLetter : QLatin1Char('?');
}

QChar difficultyLetter(Difficulty difficulty) {
    switch (difficulty) {
    case Difficulty::Easy:
        return QLatin1Char('E');
    case Difficulty::Normal:
        return QLatin1Char('N');
    case Difficulty::Hard:
        return QLatin1Char('H');
    }
    return QLatin1Char('?');
}

// A typing slip in any one symbol, or two symbols swapped, changes it.
QChar check(const QString& body) {
    // Each symbol's value is weighted by its place counted from 1, which is what makes the order
    // matter. The body 1B alone would give 1 * 1 + 2 * 11 = 23, the symbol Q.
    int sum = 0;
    for (int i = 0; i < body.size(); ++i)
        sum += (i + 1) * static_cast<int>(symbols.indexOf(body[i]));
    return symbols[sum % 31];
}

// Upper case comes first, so a typed o, i or l is replaced as well. U has no replacement and is
// later refused as a letter outside the alphabet.
QString normalised(const QString& text) {
    QString out;
    for (QChar c : text.toUpper()) {
        if (c.isSpace() || c == QLatin1Char('-'))
            continue;
        if (c == QLatin1Char('O'))
            c = QLatin1Char('0');
        else if (c == QLatin1Char('I') || c == QLatin1Char('L'))
            c = QLatin1Char('1');
        out += c;
    }
    return out;
}

} // namespace

QString PuzzleCode::encode(const Puzzle& puzzle) {
    // The sliding picture's size is its difficulty; its second digit is the picture.
    const int sizeDigits =
        puzzle.game == Game::Sliding ? puzzle.size * 10 + puzzle.picture : puzzle.size;
    // The size always takes two digits, since decode reads by position: a binary board of 8 is
    // written 08, a sliding picture of size 4 with picture 7 is written 47. The version has to
    // stay a single digit for the same reason.
    QString body = QString::number(puzzle.version) + gameLetter(puzzle.game) +
                   QStringLiteral("%1").arg(sizeDigits, 2, 10, QLatin1Char('0')) +
                   difficultyLetter(puzzle.difficulty);
    // The highest bits go first. The first symbol takes the seed shifted by 30, so it holds just
    // two bits and runs from 0 to 3.
    for (int i = seedSymbols - 1; i >= 0; --i)
        body += symbols[static_cast<int>((puzzle.seed >> (5 * i)) & 31U)];
    body += check(body);
    return body.left(headLength) + QLatin1Char('-') + body.mid(headLength);
}

std::variant<Puzzle, PuzzleCode::Refusal> PuzzleCode::decode(const QString& text) {
    const QString code = normalised(text);
    if (code.isEmpty())
        return Refusal::Empty;
    // Has to come before check(), which looks every symbol up by its place in the alphabet.
    for (const QChar c : code)
        if (!symbols.contains(c))
            return Refusal::Letters;
    // A later version may be laid out otherwise: its number is all that is read.
    if (!code[0].isDigit() || code[0] == QLatin1Char('0'))
        return Refusal::Mistyped;
    if (code[0].digitValue() > version)
        return Refusal::Version;
    if (code.size() != length)
        return Refusal::Mistyped;
    if (check(code.left(length - 1)) != code[length - 1])
        return Refusal::Mistyped;

    Puzzle puzzle;
    puzzle.version = code[0].digitValue();
    const GameRules* game = GameRules::ofLetter(code[1]);
    if (!game)
        return Refusal::Game;
    puzzle.game = game->game;

    bool digits = false;
    // The alphabet test let letters through here too, so 1A gets this far and is refused as a
    // size.
    const int sizeDigits = code.mid(2, 2).toInt(&digits);
    if (!digits)
        return Refusal::Size;
    puzzle.size = puzzle.game == Game::Sliding ? sizeDigits / 10 : sizeDigits;
    if (puzzle.game == Game::Sliding) {
        puzzle.picture = sizeDigits % 10;
        if (puzzle.picture < 1 || puzzle.picture > Puzzle::pictures)
            return Refusal::Size;
    }
    if (!Puzzle::offers(puzzle.game, puzzle.size))
        return Refusal::Size;

    const QChar difficulty = code[4];
    if (difficulty == QLatin1Char('E'))
        puzzle.difficulty = Difficulty::Easy;
    else if (difficulty == QLatin1Char('N'))
        puzzle.difficulty = Difficulty::Normal;
    else if (difficulty == QLatin1Char('H'))
        puzzle.difficulty = Difficulty::Hard;
    else
        return Refusal::Mistyped;
    // Size and difficulty say the same thing twice for this game, and they must agree: E goes with
    // 3, N with 4, H with 5.
    if (puzzle.game == Game::Sliding && Puzzle::slidingSize(puzzle.difficulty) != puzzle.size)
        return Refusal::Size;

    std::uint64_t seed = 0;
    for (int i = 0; i < seedSymbols; ++i)
        seed = seed << 5 | static_cast<std::uint64_t>(symbols.indexOf(code[headLength + i]));
    // Seven symbols can hold 35 bits. A first symbol worth 4 already makes 4 << 30, one more than
    // the largest seed, so it is refused rather than cut down to another puzzle's seed; the 64-bit
    // sum keeps that excess visible.
    if (seed > 0xffffffffULL)
        return Refusal::Mistyped;
    puzzle.seed = static_cast<std::uint32_t>(seed);
    return puzzle;
}

QString PuzzleCode::messageId(Refusal refusal) {
    switch (refusal) {
    case Refusal::Empty:
        return QStringLiteral("free.code.empty");
    case Refusal::Letters:
        return QStringLiteral("free.code.letters");
    case Refusal::Mistyped:
        return QStringLiteral("free.code.mistyped");
    case Refusal::Version:
        return QStringLiteral("free.code.version");
    case Refusal::Game:
        return QStringLiteral("free.code.game");
    case Refusal::Size:
        return QStringLiteral("free.code.size");
    }
    return {};
}

} // namespace freeplay
