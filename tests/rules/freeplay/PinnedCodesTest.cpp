/*
 * Deals boards from fixed puzzle codes and fixed days, and compares a hash of each board with a
 * number written down here. A code is decoded to a Puzzle, FreshBoard::make deals it, and digest
 * reduces the board to 64 bits; the day test starts from Puzzle::ofDay instead and also checks the
 * code that encode gives. The tests share no state, so they can run in any order. The numbers
 * depend on digest's text as much as on the generators: reorder its parts or change a separator
 * and they move, although the boards have not.
 */
#include "rules/freeplay/FreshBoard.h"
#include "rules/freeplay/PuzzleCode.h"

#include <QDate>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

using namespace freeplay;

namespace {

// A board's fingerprint: everything it deals, givens and solution alike.
std::uint64_t digest(const FreshBoard& b) {
    // The text is built in a fixed order, and an absent optional part leaves no mark in it. A
    // board holding just cards {1, 2} and sliding {3} gives "1,2,|3,".
    std::string text;
    const auto add = [&text](const std::string& part) { text += part + "|"; };
    if (b.binaryGivens)
        add(b.binaryGivens->toCsv());
    if (b.binarySolution)
        add(b.binarySolution->toCsv());
    if (b.pipes)
        add(b.pipes->toCsv());
    if (b.pipesStart)
        add(b.pipesStart->toCsv());
    for (const int v : b.cards)
        text += std::to_string(v) + ",";
    // An empty part adds a bare "|" that keeps the two lists apart: cards {1, 2} with no sliding
    // reads "1,2,|", while cards {1} with sliding {2} reads "1,|2,".
    add("");
    for (const int v : b.sliding)
        text += std::to_string(v) + ",";
    std::uint64_t hash = 0xcbf29ce484222325ULL; // 64-bit FNV-1a
    // Taking each byte as unsigned keeps values from 0x80 up from being sign-extended into the
    // high bits of the hash. The unsigned product wraps modulo 2^64, which is what FNV-1a expects.
    for (const unsigned char c : text)
        hash = (hash ^ c) * 0x100000001b3ULL;
    return hash;
}

std::uint64_t dealt(const QString& code) {
    const auto read = PuzzleCode::decode(code);
    if (!std::holds_alternative<Puzzle>(read)) {
        // ADD_FAILURE records the failure without returning, so unlike the ASSERT macros it can
        // stand in a function with a return value. The 0 that follows matches no pinned number, so
        // the caller's comparison fails too and its loop moves on to the next code.
        ADD_FAILURE() << code.toStdString() << " is refused";
        return 0;
    }
    return digest(FreshBoard::make(std::get<Puzzle>(read)));
}

struct Pin {
    const char* code;
    std::uint64_t board;
};

} // namespace

// Codes players have shared must keep dealing their boards: a change to a generator that
// moves one of these breaks every code of its kind already out there.
TEST(PinnedCodes, SharedCodesDealTheBoardsTheyDealtWhenShared) {
    // The part before the dash reads as version, game, size and difficulty: the days further down
    // give 1B08N for a Normal Binary board of size 8. In a Sliding code the size is just the first
    // of the two digits, as in 1S41N for size 4.
    const Pin pins[] = {
        {"1B06E-2SHPM7EX", 0x23c1b3bff71df89aULL},
        {"1B06N-0F4XRVN6", 0xb4acf73139994a89ULL},
        {"1B06H-1NQW7JG3", 0xb131df40ac2335f1ULL},
        {"1B08E-3KVMQBFS", 0xc1677ebc8333f269ULL},
        {"1B08N-1GZDV027", 0x299acf57f4b955ebULL},
        {"1B08H-2J37EVSH", 0xdbd7a545779a5493ULL},
        {"1B10E-1Z95BM48", 0xff41e3d0409304e8ULL},
        {"1B10N-0K4WT0KD", 0x43330822b0babcb1ULL},
        {"1B10H-2AVSKJPF", 0x000f8d76f82515d7ULL},
        {"1B12E-0VT3CDXQ", 0x81aee18138ef8773ULL},
        {"1B12N-3BYPHZRE", 0x3bed3aecbd65d8f7ULL},
        {"1B12H-3WMCTQQT", 0xd31b1e730254237fULL},
        {"1B14E-1JVZJZAG", 0x370d688e76b6d146ULL},
        {"1B14N-2Y4B2J1H", 0x3322d79bbdf80dadULL},
        {"1B14H-00PBQNCF", 0xe8d2ff0def4c5b70ULL},
        {"1B14H-0TW5ACWY", 0xa6761927fdcb2012ULL}, // slow to deal, yet shared
        {"1P06E-2J1ZJGV4", 0xc9093ed063b1df10ULL},
        {"1P06N-3WKBY5YN", 0x94967f1c9d767459ULL},
        {"1P06H-2QXCJ853", 0xc0d02bccdd390119ULL},
        {"1P08E-2PEB9N08", 0xb6c0cbb41f7b6bf5ULL},
        {"1P08N-351RABZX", 0x0359b511d455b806ULL},
        {"1P08H-32WSA6J2", 0xbe923f6db5c82098ULL},
        {"1P10E-17SJCG99", 0x8cc378ba2d8492d4ULL},
        {"1P10N-0T0E4YMH", 0x1fd30e66ea0fd28eULL},
        {"1P10H-2H6AV931", 0xc34a5fcd5d927825ULL},
        {"1M08N-26QRW163", 0x45ec5edf61a15653ULL},
        {"1M10N-3T2BJADB", 0x528dfe59c4b69fb7ULL},
        {"1M12N-1CH7PJ8Y", 0xd61a4cb427e92073ULL},
        {"1M14N-3Y73E87D", 0x881a6ff4d81e570fULL},
        {"1S33E-1QST8NT2", 0x26631fabf18ed8cfULL},
        {"1S42N-3KPKMPHJ", 0x9d2b634f5f26642fULL},
        {"1S55H-2YKDVFW7", 0x1ed343c7ba0e3dc1ULL},
        {"1S32E-3PV2S7AY", 0x7d374c1721bd0057ULL},
    };
    // EXPECT rather than ASSERT, so one run names every code whose board has moved, which shows
    // whether a change touched one game, one size or all of them.
    for (const Pin& pin : pins)
        EXPECT_EQ(dealt(QString::fromLatin1(pin.code)), pin.board) << pin.code;
}

// The same seeds in the second version: graded boards, pipes with their starting turns.
TEST(PinnedCodes, SecondVersionCodesDealTheirBoards) {
    // Each code repeats one of the first table with its version digit and last character changed.
    // digest sees neither version nor code, so a board both versions deal alike keeps its number,
    // as 1M08N and 2M08N do. Pipes numbers differ because pipesStart now joins the text.
    const Pin pins[] = {
        {"2B06E-2SHPM7EY", 0x6483e547394ee65cULL}, {"2B06N-0F4XRVN7", 0xbe7bcb3d766241bdULL},
        {"2B06H-1NQW7JG4", 0x7d18a4a91f1108f6ULL}, {"2B08E-3KVMQBFT", 0x51ded6ac08eca5e0ULL},
        {"2B08N-1GZDV028", 0x0b06404fb0e5d4afULL}, {"2B08H-2J37EVSJ", 0xcba475c1b7f2e85dULL},
        {"2B10E-1Z95BM49", 0x053dd0d6630e53b7ULL}, {"2B10N-0K4WT0KE", 0x57fad4cfb865ac7dULL},
        {"2B10H-2AVSKJPG", 0xe00d37f8223c2513ULL}, {"2B12E-0VT3CDXR", 0xfc0d78dcc042ac64ULL},
        {"2B12N-3BYPHZRF", 0xdcb3ab64e7f2e29bULL}, {"2B12H-3WMCTQQV", 0xce1aa1427a3fb04bULL},
        {"2B14E-1JVZJZAH", 0x22342204cabc3051ULL}, {"2B14N-2Y4B2J1J", 0x5a0a7e756827735aULL},
        {"2B14H-00PBQNCG", 0xd38ac7876aeee9d6ULL}, {"2P06E-2J1ZJGV5", 0x272e57eececde7edULL},
        {"2P06N-3WKBY5YP", 0x001ca6bd7597e554ULL}, {"2P06H-2QXCJ854", 0x8f74ce007228bbfaULL},
        {"2P08E-2PEB9N09", 0xe74d4b075bea4aa1ULL}, {"2P08N-351RABZY", 0xfb2096bc5b33948aULL},
        {"2P08H-32WSA6J3", 0xdb76122b40f36d3fULL}, {"2P10E-17SJCG9A", 0x1f839e585e2ae88cULL},
        {"2P10N-0T0E4YMJ", 0xfeb404b27f844b99ULL}, {"2P10H-2H6AV932", 0x394a4e54c153b81dULL},
        {"2M08N-26QRW164", 0x45ec5edf61a15653ULL}, {"2M10N-3T2BJADC", 0x528dfe59c4b69fb7ULL},
        {"2M12N-1CH7PJ80", 0xd61a4cb427e92073ULL}, {"2M14N-3Y73E87E", 0x881a6ff4d81e570fULL},
        {"2S33E-1QST8NT3", 0x26631fabf18ed8cfULL}, {"2S42N-3KPKMPHK", 0x9d2b634f5f26642fULL},
        {"2S55H-2YKDVFW8", 0x1ed343c7ba0e3dc1ULL}, {"2S32E-3PV2S7A0", 0xef70973d429ef28fULL},
    };
    for (const Pin& pin : pins)
        EXPECT_EQ(dealt(QString::fromLatin1(pin.code)), pin.board) << pin.code;
}

// The day's puzzle is the same for every player of that day, whenever it is dealt.
TEST(PinnedCodes, DaysKeepTheirPuzzles) {
    // The rows for 4 and 5 January 2027 stand on either side of the change of version: the first
    // still expects codes starting with 1, the second codes starting with 2.
    const struct {
        QDate day;
        Game game;
        int size;
        Difficulty difficulty;
        const char* code;
        std::uint64_t board;
    } days[] = {
        {QDate(2026, 12, 24), Game::Binary, 8, Difficulty::Normal, "1B08N-0A7T0S3S",
         0x26343c3fad6c227cULL},
        {QDate(2026, 12, 24), Game::Pipes, 8, Difficulty::Normal, "1P08N-2XSZZZNC",
         0xca09b7b543bec1e4ULL},
        {QDate(2026, 12, 24), Game::Match, 10, Difficulty::Normal, "1M10N-18YHVGVA",
         0x91ddf21c9f822f0dULL},
        {QDate(2026, 12, 24), Game::Sliding, 4, Difficulty::Normal, "1S41N-0JGVTKAJ",
         0xe0200a80c21669c3ULL},
        {QDate(2027, 1, 1), Game::Binary, 14, Difficulty::Hard, "1B14H-1NSTG5SM",
         0xee049ee0fc038fafULL},
        {QDate(2027, 1, 1), Game::Pipes, 10, Difficulty::Hard, "1P10H-0H4VY273",
         0x6aa709a9618abad4ULL},
        {QDate(2027, 1, 4), Game::Binary, 6, Difficulty::Easy, "1B06E-3JY1FKEE",
         0xae71aa65d859053cULL},
        {QDate(2027, 1, 4), Game::Sliding, 3, Difficulty::Easy, "1S31E-2KZ65EXH",
         0x516cbd8be56ae8a7ULL},
        // From the day the second version came, days are dealt in it.
        {QDate(2027, 1, 5), Game::Binary, 14, Difficulty::Hard, "2B14H-3M26VRK2",
         0xdb42633d145af7beULL},
        {QDate(2027, 1, 5), Game::Pipes, 10, Difficulty::Hard, "2P10H-1BP47PN1",
         0x74b7498df3a35b3aULL},
        {QDate(2027, 2, 13), Game::Binary, 12, Difficulty::Normal, "2B12N-1B7KN7CD",
         0x2516295dd58b292fULL},
        {QDate(2027, 2, 13), Game::Pipes, 6, Difficulty::Easy, "2P06E-033FCAE5",
         0x6fd6df8887f55517ULL},
        {QDate(2027, 2, 13), Game::Sliding, 3, Difficulty::Easy, "2S31E-34F5S2ZX",
         0x04f655df7c0ad11fULL},
    };
    for (const auto& d : days) {
        const Puzzle p = Puzzle::ofDay(d.day, d.game, d.size, d.difficulty);
        const QString code = PuzzleCode::encode(p);
        // This pins how a day turns into a puzzle, the next check how that puzzle is dealt. If
        // only the board comparison fails, the generator has moved; if the code fails as well, the
        // day now picks another puzzle.
        EXPECT_EQ(code.toStdString(), d.code) << d.day.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(digest(FreshBoard::make(p)), d.board) << d.code;
    }
}
