/*
 * Damages a byte string with up to four random edits, drawing each choice from one seeded
 * generator, so the same seed and the same order of calls repeat the same run.
 */
#pragma once

#include <QByteArray>

#include <random>

// Small, repeatable damage to a valid input: the kinds of faults a broken disk, a bad
// edit or a hostile file bring.
class Mutator {
public:
    explicit Mutator(unsigned seed) : random_(seed) {}

    QByteArray mutate(QByteArray data) {
        const int steps = 1 + pick(4);
        // An edit may empty the data, and pick needs a bound of at least 1, so the loop stops
        // there; empty input comes back unchanged.
        for (int i = 0; i < steps && !data.isEmpty(); ++i) {
            const int at = pick(static_cast<int>(data.size()));
            switch (pick(6)) {
            case 0:
                data[at] = static_cast<char>(pick(256));
                break;
            case 1:
                data.truncate(at);
                break;
            case 2:
                data.insert(at, kSpecial[pick(kSpecialCount)]);
                break;
            case 3:
                data.remove(at, 1 + pick(8));
                break;
            case 4:
                data.insert(at, data.mid(pick(static_cast<int>(data.size())), 1 + pick(16)));
                break;
            default:
                // Flips exactly one of the byte's eight bits, so this edit always changes the
                // data.
                data[at] = static_cast<char>(data[at] ^ (1 << pick(8)));
                break;
            }
        }
        return data;
    }

    // Both ends of the distribution are inclusive, hence bound - 1: pick(6) gives 0 to 5.
    int pick(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random_); }

private:
    static constexpr const char* kSpecial[] = {"'", "\"", "<",  ">",           "&",    "]]>",
                                               ",", "-",  "\0", "99999999999", "\xff", "<!--",
                                               "/", "@",  "\n", "&amp;",       "[",    ")"};
    static constexpr int kSpecialCount = sizeof(kSpecial) / sizeof(kSpecial[0]);
    std::mt19937 random_;
};
