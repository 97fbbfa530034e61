/*
 * Pins down how the wallet credits, stores, adds and spends CASH and FUEL. Balances sit in the
 * preference store under WalletKey, and a flag under StartAmountsKey records that a build version
 * has paid its start amounts, so tests also read and edit the store directly. The first Billing()
 * call creates the hub and runs the wallet's start-up, which means anything start-up is meant to
 * find must be stored before it. Later StartUp calls repeat that step on the same wallet.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/prefs/preferences.h"
#include "toolkit/nuv_billing.h"
#include "toolkit/nuv_build_config.h"
#include "toolkit/nuv_tools.h"
#include "toolkit/pref_keys.h"

using namespace railmoor;

namespace {

class WalletTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::prefs::OpenInMemory();
        RegisterNuvToolsTemplate();
    }
    engine::Runtime runtime;
    static constexpr auto CASH = NuvInAppsCurrencyName::CASH;
    static constexpr auto FUEL = NuvInAppsCurrencyName::FUEL;
};

TEST_F(WalletTest, StartAmountsAreCreditedOncePerBuildVersion) {
    NuvBilling* wallet = NuvTools::Billing();
    ASSERT_NE(wallet, nullptr);
    EXPECT_FLOAT_EQ(wallet->GetCurrencyAmount(CASH), 1250);
    EXPECT_FLOAT_EQ(wallet->GetCurrencyAmount(FUEL), 10);
    // This flag, not the balance, is what stops a second credit, so a player who has spent
    // everything gets nothing more from the same version.
    EXPECT_EQ(engine::prefs::GetInt(keys::StartAmountsKey("1.0.3")), 1);
    wallet->StartUp();
    EXPECT_FLOAT_EQ(wallet->GetCurrencyAmount(CASH), 1250) << "same version credits nothing again";

    engine::prefs::DeleteKey(keys::StartAmountsKey("1.0.3"));  // as if a new version were installed
    wallet->StartUp();
    // The credit is added to the balance and does not replace it: 1250 + 1250 = 2500, and 10 + 10
    // = 20 for FUEL.
    EXPECT_FLOAT_EQ(wallet->GetCurrencyAmount(CASH), 2500);
    EXPECT_FLOAT_EQ(wallet->GetCurrencyAmount(FUEL), 20);
}

// Stored amounts that make no sense: one error line each, and the start amount instead.
TEST(WalletStoredValueTest, NonsenseAmountsAreReplacedByTheStartAmountWithOneLine) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*store)(const std::string& key);
        bool nonsense;
    };
    // The stored type counts as well as the value: an integer 7 is rejected although 7 would be a
    // fair balance. Zero is accepted, since an emptied wallet must stay empty after a restart.
    const Case cases[] = {
        {"NaN", [](const std::string& k) { engine::prefs::SetFloat(k, NAN); }, true},
        {"negative", [](const std::string& k) { engine::prefs::SetFloat(k, -3); }, true},
        {"infinite", [](const std::string& k) { engine::prefs::SetFloat(k, INFINITY); }, true},
        {"text", [](const std::string& k) { engine::prefs::SetString(k, "lots"); }, true},
        {"integer", [](const std::string& k) { engine::prefs::SetInt(k, 7); }, true},
        {"zero", [](const std::string& k) { engine::prefs::SetFloat(k, 0); }, false},
        {"sound", [](const std::string& k) { engine::prefs::SetFloat(k, 4.5f); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::prefs::OpenInMemory();
        // Marks the start amounts as already paid. Otherwise they would be added on top, and a
        // sound 4.5 CASH would read 1254.5.
        engine::prefs::SetInt(keys::StartAmountsKey(NuvBuildConfig::BUILD_VERSION), 1);
        c.store(keys::WalletKey("CASH"));
        c.store(keys::WalletKey("FUEL"));
        // Read before the hub exists, while the store still holds what the case wrote. Both
        // currencies got the same value, so one reading serves both; the nonsense cases do not use
        // it.
        const float sound = engine::prefs::GetFloat(keys::WalletKey("CASH"));
        // Opened before the runtime block so that it catches the errors logged during start-up.
        engine::LogCapture log;
        {
            // A new runtime for each case makes Billing() build a new hub, whose start-up then
            // reads the values stored for this case.
            engine::Runtime runtime;
            RegisterNuvToolsTemplate();
            NuvBilling* wallet = NuvTools::Billing();
            ASSERT_NE(wallet, nullptr);
            EXPECT_EQ(log.ErrorCount(), c.nonsense ? 2 : 0);
            EXPECT_EQ(log.Count("stored CASH amount"), c.nonsense ? 1 : 0);
            EXPECT_EQ(log.Count("stored FUEL amount"), c.nonsense ? 1 : 0);
            EXPECT_FLOAT_EQ(wallet->GetCurrencyAmount(NuvInAppsCurrencyName::CASH),
                            c.nonsense ? NuvBilling::kStartCash : sound);
            EXPECT_FLOAT_EQ(wallet->GetCurrencyAmount(NuvInAppsCurrencyName::FUEL),
                            c.nonsense ? NuvBilling::kStartFuel : sound);
            // The first start-up wrote back a valid amount, so this one finds nothing to report
            // and the total stays at one line per currency.
            wallet->StartUp();
            EXPECT_EQ(log.ErrorCount(), c.nonsense ? 2 : 0) << "repaired once";
        }
    }
}

TEST_F(WalletTest, AddRefusesNegativeAmountsAndSaturates) {
    NuvBilling* wallet = NuvTools::Billing();
    engine::LogCapture capture;
    // A refused add returns the unchanged balance, so the result alone does not tell a caller that
    // it was refused.
    EXPECT_FLOAT_EQ(wallet->AddCurrencyAmount(FUEL, -1), 10);
    EXPECT_FLOAT_EQ(wallet->GetCurrencyAmount(FUEL), 10);
    EXPECT_TRUE(capture.Contains("AddCurrencyAmount: FUEL | amount: -1"));
    EXPECT_TRUE(
        capture.Contains("AddCurrencyAmount não pode receber valor negativo: -1 utilize "
                         "ExpendCurrencyAmount para gastar uma currency"));
    EXPECT_FLOAT_EQ(wallet->AddCurrencyAmount(CASH, 0.5f), 1250.5f);
    // FLT_MAX + FLT_MAX overflows a float to infinity, which start-up would reject as a stored
    // balance and replace with the start amount. Holding at FLT_MAX keeps the balance storable.
    wallet->SetCurrencyAmount(CASH, FLT_MAX);
    EXPECT_EQ(wallet->AddCurrencyAmount(CASH, FLT_MAX), FLT_MAX);
}

TEST_F(WalletTest, ExpendNeedsTheWholeAmount) {
    NuvBilling* wallet = NuvTools::Billing();
    struct Case {
        float balance, amount;
        bool accepted;
        float after;
    };
    // Spending is all or nothing: 5 cannot cover 10 and stays 5, while an exact 10 is accepted and
    // leaves 0. Without the refusal of -1, spending it would raise 10 to 11.
    for (Case c : {Case{5, 10, false, 5}, Case{10, 10, true, 0}, Case{10, 2.5f, true, 7.5f},
                   Case{10, -1, false, 10}}) {
        wallet->SetCurrencyAmount(CASH, c.balance);
        EXPECT_EQ(wallet->ExpendCurrencyAmount(CASH, c.amount), c.accepted)
            << c.balance << " " << c.amount;
        EXPECT_FLOAT_EQ(wallet->GetCurrencyAmount(CASH), c.after);
    }
    engine::LogCapture capture;
    wallet->ExpendCurrencyAmount(CASH, -3);
    EXPECT_TRUE(capture.Contains("ExpendCurrencyAmount: CASH | amount: -3"));
    EXPECT_TRUE(capture.Contains("[NuvBilling] Amount negativo: -3"));
}

TEST_F(WalletTest, SetStoresTheAmountUnchangedAndDurably) {
    NuvBilling* wallet = NuvTools::Billing();
    // A fraction shows that nothing is rounded to whole units, and reading the store directly
    // shows that the amount went past the wallet's own memory.
    wallet->SetCurrencyAmount(FUEL, 10.4f);
    EXPECT_FLOAT_EQ(engine::prefs::GetFloat(keys::WalletKey("FUEL")), 10.4f);
    // Unlike add and expend, set accepts a negative. The same kind of value found in the store at
    // start-up is replaced, as the -3 case above shows.
    wallet->SetCurrencyAmount(CASH, -20);
    EXPECT_FLOAT_EQ(wallet->GetCurrencyAmount(CASH), -20) << "set applies no bound";
}

}  // namespace
