/*
 * Converts between a board's table of numbers and its comma-separated text. Decoding checks the
 * sizes first, then parses the pieces strictly one by one, so a bad piece throws and no
 * half-filled board is returned.
 */
#include "rules/board/BoardList.h"

#include <QStringList>

#include <limits>
#include <stdexcept>

namespace board {

int BoardList::parseDecimal(const QString& text) {
    const qsizetype first = text.startsWith(QLatin1Char('-')) ? 1 : 0;
    // Catches both the empty text and a lone "-".
    if (text.size() == first)
        throw std::invalid_argument("not a decimal integer: \"" + text.toStdString() + "\"");
    long long value = 0;
    for (qsizetype i = first; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            throw std::invalid_argument("not a decimal integer: \"" + text.toStdString() + "\"");
        value = value * 10 + (c - u'0');
        // Checked at each digit, so a long text cannot overflow the long long. One above int's
        // maximum passes here because -2147483648 is a valid int.
        if (value > static_cast<long long>(std::numeric_limits<int>::max()) + 1)
            throw std::invalid_argument("number out of range: " + text.toStdString());
    }
    value = first ? -value : value;
    // Without a minus sign, 2147483648 is still too large and stops here.
    if (value > std::numeric_limits<int>::max())
        throw std::invalid_argument("number out of range: " + text.toStdString());
    return static_cast<int>(value);
}

std::vector<std::vector<int>> BoardList::decode(const QString& text, int rows, int cols) {
    if (rows < 1 || cols < 1)
        throw std::invalid_argument("board of " + std::to_string(rows) + " x " +
                                    std::to_string(cols) + " cells");
    // An empty text splits into one empty piece, which parseDecimal rejects.
    const QStringList pieces = text.split(QLatin1Char(','));
    // Widened before multiplying, so the product is not computed in int.
    const qsizetype cells = static_cast<qsizetype>(rows) * cols;
    if (pieces.size() > cells)
        throw std::invalid_argument("list of " + std::to_string(pieces.size()) +
                                    " values for a board of " + std::to_string(cells) + " cells");
    std::vector<std::vector<int>> board(static_cast<size_t>(rows),
                                        std::vector<int>(static_cast<size_t>(cols), 0));
    // With 3 columns, piece 7 lands in row 2, column 1.
    for (qsizetype k = 0; k < pieces.size(); ++k)
        board[static_cast<size_t>(k / cols)][static_cast<size_t>(k % cols)] =
            parseDecimal(pieces[k]);
    return board;
}

// Row ends are not marked, so decoding needs the same column count again.
QString BoardList::encode(const std::vector<std::vector<int>>& values) {
    QStringList pieces;
    for (const auto& row : values)
        for (int value : row)
            pieces << QString::number(value);
    return pieces.join(QLatin1Char(','));
}

} // namespace board
