#include <gtest/gtest.h>

#include <cfloat>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/prefs/preferences.h"
#include "toolkit/nuv_billing.h"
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
    EXPECT_EQ(engine::prefs::GetInt(keys::StartAmountsKey("1.0.3")), 1);
    wallet->StartUp();
    EXPECT_FLOAT_EQ(wallet->GetCurrencyAmount(CASH), 1250) << "same version credits nothing again";

    engine::prefs::DeleteKey(keys::StartAmountsKey("1.0.3"));  // as if a new version were installed
    wallet->StartUp();
    EXPECT_FLOAT_EQ(wallet->GetCurrencyAmount(CASH), 2500);
    EXPECT_FLOAT_EQ(wallet->GetCurrencyAmount(FUEL), 20);
}

TEST_F(WalletTest, AddRefusesNegativeAmountsAndSaturates) {
    NuvBilling* wallet = NuvTools::Billing();
    engine::LogCapture capture;
    EXPECT_FLOAT_EQ(wallet->AddCurrencyAmount(FUEL, -1), 10);
    EXPECT_FLOAT_EQ(wallet->GetCurrencyAmount(FUEL), 10);
    EXPECT_TRUE(capture.Contains("AddCurrencyAmount: FUEL | amount: -1"));
    EXPECT_TRUE(
        capture.Contains("AddCurrencyAmount não pode receber valor negativo: -1 utilize "
                         "ExpendCurrencyAmount para gastar uma currency"));
    EXPECT_FLOAT_EQ(wallet->AddCurrencyAmount(CASH, 0.5f), 1250.5f);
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
    wallet->SetCurrencyAmount(FUEL, 10.4f);
    EXPECT_FLOAT_EQ(engine::prefs::GetFloat(keys::WalletKey("FUEL")), 10.4f);
    wallet->SetCurrencyAmount(CASH, -20);
    EXPECT_FLOAT_EQ(wallet->GetCurrencyAmount(CASH), -20) << "set applies no bound";
}

}  // namespace
