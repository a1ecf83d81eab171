#include "Generic/src/CKTUserDefault.h"
#include "Generic/src/DBModules/CDbProcedureAdaptor.h"
#include "Generic/src/DBModules/CDbTransaction.h"
#include "Generic/src/DBModules/CTransactionProcedure.h"
#include "Generic/src/KTException.h"
#include "tests/support/TempFolder.h"

#include <Poco/Data/Session.h>
#include <gmock/gmock.h>

namespace KTFramework {
namespace {

using namespace KTFrameworkExt::DBModules;
namespace Keywords = Poco::Data::Keywords;

template <class Value>
Value valueOf(IKTUserDefault& store, bool (IKTUserDefault::*get)(int, Value&), int key, Value before = {}) {
    (store.*get)(key, before);
    return before;
}

class Store : public testing::Test {
protected:
    test::TempFolder folder;
    const std::string path = folder / "o'brien's 100%/Documents/app.db";
};

TEST_F(Store, EveryTypeSurvivesReopeningAndSeeding) {
    const std::string text = "it's \"é\"\n; --";
    {
        CKTUserDefault store(path, "");
        EXPECT_TRUE(store.SetInt(1, 99));
        store.SetInt(1, -5);
        store.SetInt64(2, INT64_MIN);
        store.SetUInt64(3, UINT64_MAX);
        store.SetBool(4, true);
        store.SetDouble(5, 1798292107.1);
        store.SetString(-6, text);
    }
    for (const std::string& each : {path, folder / "copy/seeded.db"}) {
        CKTUserDefault store(each, path);
        EXPECT_EQ(valueOf(store, &IKTUserDefault::GetInt, 1), -5);
        EXPECT_EQ(valueOf(store, &IKTUserDefault::GetInt64, 2), INT64_MIN);
        EXPECT_EQ(valueOf(store, &IKTUserDefault::GetUInt64, 3), UINT64_MAX);
        EXPECT_TRUE(valueOf(store, &IKTUserDefault::GetBool, 4));
        EXPECT_EQ(valueOf(store, &IKTUserDefault::GetString, 4), "1");
        EXPECT_EQ(valueOf(store, &IKTUserDefault::GetDouble, 5), 1798292107.1);
        EXPECT_EQ(valueOf(store, &IKTUserDefault::GetString, -6), text);
    }
}

TEST_F(Store, ReadsOldDoublesAndLeavesTheOutputAloneWhenItCannotRead) {
    CKTUserDefault store(path, "");
    store.SetString(1, "1.79829e+09");
    store.SetString(2, "true");
    EXPECT_EQ(valueOf(store, &IKTUserDefault::GetDouble, 1), 1798290000.0);
    EXPECT_FALSE(valueOf(store, &IKTUserDefault::GetBool, 2, false));
    EXPECT_TRUE(valueOf(store, &IKTUserDefault::GetBool, 2, true));

    int number = 42;
    EXPECT_TRUE(store.GetInt(2, number));
    EXPECT_FALSE(store.GetInt(3, number));
    EXPECT_EQ(number, 42);
}

TEST_F(Store, AFileThatCannotBeUsedThrowsItsException) {
    const std::string garbage = folder.write("garbage.db", std::string(5000, 'x'));
    EXPECT_THROW(CKTUserDefault(garbage, ""), KTDbFoundationCorruptImageException);
    EXPECT_THROW(CKTUserDefault(garbage + "/below/app.db", ""), KTDbFoundationPathInvalidException);
    EXPECT_THROW(CKTUserDefault(path, folder / "no-seed.db"), KTDbFoundationPathInvalidException);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_THROW(CKTUserDefault(folder.path(), ""), KTDbFoundationCantOpenFileException);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10)) << "the launch waits for this";

    CKTUserDefault(folder / "whole.db", "").SetInt(1, 1);
    const std::string whole = folder.read("whole.db");
    const std::string damaged = whole.substr(0, whole.size() / 2) + std::string(whole.size() / 2, 'x');
    EXPECT_THROW(CKTUserDefault(folder.write("damaged.db", damaged), ""), KTDbFoundationCorruptImageException);
}

TEST_F(Store, AFailedWriteThrowsAndStaysInTheCacheOnly) {
    CKTUserDefault store(path, "");
    store.SetInt(1, 1);
    CDbProcedureAdaptor procedure;
    EXPECT_FALSE(store.ExecuteQuery(procedure));
    EXPECT_THROW(store.ExecuteQuery(procedure << "INSERT INTO UserDefault VALUES (1, 'again')"),
                 KTDbFoundationConstraintViolationException);
    procedure.Reset();
    store.ExecuteQuery(procedure << "pragma query_only = ON");

    EXPECT_THROW(store.SetInt(1, 2), KTDbFoundationDataException);
    EXPECT_EQ(valueOf(store, &IKTUserDefault::GetInt, 1), 2);
    CKTUserDefault reopened(path, "");
    EXPECT_EQ(valueOf(reopened, &IKTUserDefault::GetInt, 1), 1);
}

class Database : public Store {
protected:
    Database() {
        EXPECT_EQ(run("SELECT 1"), DbNotInitialized);
        EXPECT_EQ(worker->Init(), DbSuccess);
        run("CREATE TABLE t (n INTEGER PRIMARY KEY, parent INTEGER REFERENCES t)");
    }

    int run(const std::string& sql) { return worker->Invoke(CDbProcedureAdaptor() << sql); }
    int insert(int number) { return run(fmt::format("INSERT INTO t (n) VALUES ({})", number)); }

    std::vector<int> rows() {
        std::vector<int> numbers;
        worker->Invoke((CDbProcedureAdaptor() << "SELECT n FROM t ORDER BY n").Add(Keywords::into(numbers)));
        return numbers;
    }

    std::shared_ptr<CDbWorker> worker = std::make_shared<CDbWorker>(path);
};

TEST_F(Database, AProcedureCanRunAgainAndKeepsOnlyItsLastResult) {
    insert(1);
    insert(2);
    int above = 0;
    CDbProcedureAdaptor query;
    (query << "SELECT n FROM t "
           << "WHERE n > ?")
        .Add(Keywords::use(above));

    ASSERT_EQ(worker->Invoke(query), DbSuccess);
    EXPECT_EQ(query.GetRowExtracted(), 2U);
    EXPECT_EQ(query.GetResultSet()->value(0, 1).convert<int>(), 2);
    above = 2;
    ASSERT_EQ(worker->Invoke(query), DbSuccess);
    EXPECT_EQ(query.GetRowExtracted(), 0U);
    EXPECT_EQ(query.GetResultSet(), nullptr);
    EXPECT_EQ(run("INSERT INTO t VALUES (3, 99)"), DbConstraintViolation) << "foreign keys are on";
}

TEST_F(Database, TransactionsNestAndUndoWhatWasNotCommitted) {
    EXPECT_FALSE(worker->CommitTrans());
    EXPECT_FALSE(worker->RollbackTrans());
    {
        CDbTransaction outer(worker);
        EXPECT_FALSE(worker->BeginTrans());
        insert(1);
        {
            const CDbTransaction abandoned(worker);
            insert(2);
        }
        CDbTransaction inner(worker);
        insert(3);
        EXPECT_TRUE(inner.Commit());
        EXPECT_FALSE(inner.Rollback());
        EXPECT_TRUE(outer.Commit());
    }
    {
        const CDbTransaction abandoned(worker);
        insert(4);
    }
    EXPECT_FALSE(worker->IsTransaction());
    EXPECT_THAT(rows(), testing::ElementsAre(1, 3));
}

TEST_F(Database, ATransactionProcedureHappensWholeOrNotAtAll) {
    struct Procedure final : CTransactionProcedure {
        using CTransactionProcedure::CTransactionProcedure;
        int ExecuteProcedure(Poco::Data::Session&) override { return body(); }
        std::function<int()> body;
    };
    const auto invoke = [this](int number, std::function<int()> rest) {
        Procedure procedure(worker);
        procedure.body = [&] { return insert(number) + rest(); };
        return worker->Invoke(procedure);
    };

    EXPECT_EQ(invoke(1, [] { return 5; }), 5);
    EXPECT_EQ(invoke(2, [] { return -1; }), -1);
    EXPECT_EQ(invoke(3, []() -> int { throw std::runtime_error("stop"); }), DbOtherError);
    const auto breakTheCommit = [this] {
        return run("pragma defer_foreign_keys = ON") + run("INSERT INTO t VALUES (5, 99)");
    };
    EXPECT_EQ(invoke(4, breakTheCommit), DbOtherError);
    EXPECT_THAT(rows(), testing::ElementsAre(1));
}

} // namespace
} // namespace KTFramework
