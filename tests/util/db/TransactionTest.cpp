// Writes that belong together: one transaction on one connection.

#include "services/DaoService.h"
#include "support/ServiceSupport.h"
#include "util/db/Database.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Each test starts with an empty piece table, and both helpers go through the same service, so a
// call made inside together() takes part in the transaction open there.
class TransactionTest : public ::testing::Test {
protected:
    QString pieces() {
        return dao.database()
            .getTable(QString())
            .queryFirst(QStringLiteral("SELECT COUNT(*) AS N FROM PUZZLEPIECES"))
            .get(QStringLiteral("N"));
    }
    void addPiece(const char* name) {
        dao.addPuzzlePiece(1, QStringLiteral("reactor1"), QString::fromLatin1(name));
    }

    // Must stay above dao: members are built in this order and destroyed in reverse, so the scoped
    // home is in place before the service starts and outlives it.
    testing_support::ScopedDataHome home;
    services::DaoService dao{QStringLiteral("1")};
};

TEST_F(TransactionTest, AllWritesLandOrNone) {
    dao.together([&] {
        addPiece("p_r1_c1");
        addPiece("p_r1_c2");
        // Reads inside see the transaction's own writes.
        EXPECT_EQ(pieces(), QStringLiteral("2"));
    });
    EXPECT_EQ(pieces(), QStringLiteral("2"));

    const struct {
        const char* name;
        std::function<void()> failure;
    } failures[] = {
        {"a statement",
         [&] { dao.database().execute(QStringLiteral("INSERT INTO NOWHERE VALUES(1)")); }},
        {"something else", [] { throw std::runtime_error("not the database"); }},
    };
    // Both failures strike after two inserts, one made in a nested together(). The count stays at
    // 2 only if both are rolled back; a nested call that committed by itself would leave 3.
    for (const auto& f : failures) {
        SCOPED_TRACE(f.name);
        EXPECT_ANY_THROW(dao.together([&] {
            addPiece("p_r2_c1");
            dao.together([&] { addPiece("p_r2_c2"); }); // joins, does not commit alone
            f.failure();
        }));
        EXPECT_EQ(pieces(), QStringLiteral("2"));
    }

    // Afterwards every statement has its own connection again.
    addPiece("p_r3_c1");
    EXPECT_EQ(pieces(), QStringLiteral("3"));
}

} // namespace
