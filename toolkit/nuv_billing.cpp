/*
 * Keeps each currency as a float in the preferences store, under a key made from the currency's
 * name. Adding and spending read the balance, work out the new one and write it through
 * SetCurrencyAmount, which also flushes the store. StartUp first replaces unusable amounts and
 * then credits the start amounts, guarded by a marker key for the build version.
 */
#include "toolkit/nuv_billing.h"

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/log.h"
#include "engine/prefs/preferences.h"
#include "toolkit/nuv_build_config.h"
#include "toolkit/pref_keys.h"

namespace railmoor {

using engine::FormatNumber;

namespace {

// What the store holds under a key, for a log line: text quoted, numbers as they are.
std::string StoredValueText(std::string_view key) {
    // The stored type is found by asking for one type after another with an unlikely fallback;
    // getting the fallback back means the key does not hold that type.
    constexpr std::string_view kNotText = "\x1f";
    if (std::string text = engine::prefs::GetString(key, kNotText); text != kNotText)
        return "\"" + text + "\"";
    constexpr int32_t kNotInt = std::numeric_limits<int32_t>::min();
    if (int32_t number = engine::prefs::GetInt(key, kNotInt); number != kNotInt)
        return "integer " + std::to_string(number);
    return FormatNumber(engine::prefs::GetFloat(key));
}

}  // namespace

std::string_view ToString(NuvInAppsCurrencyName name) {
    switch (name) {
        case NuvInAppsCurrencyName::EMPTY:
            return "EMPTY";
        case NuvInAppsCurrencyName::CASH:
            return "CASH";
        case NuvInAppsCurrencyName::FUEL:
            return "FUEL";
    }
    // Reached only by a value outside the enum, for example one cast from an integer.
    return "EMPTY";
}

float NuvBilling::GetCurrencyAmount(NuvInAppsCurrencyName currency) const {
    // Read every frame by the cash readout: the key is spelled once per currency, not per read.
    static const std::string kEmpty = keys::WalletKey(ToString(NuvInAppsCurrencyName::EMPTY)),
                             kCash = keys::WalletKey(ToString(NuvInAppsCurrencyName::CASH)),
                             kFuel = keys::WalletKey(ToString(NuvInAppsCurrencyName::FUEL));
    // A value outside the enum reads the EMPTY key, which matches the name ToString gives it for
    // writing.
    const std::string& key = currency == NuvInAppsCurrencyName::CASH   ? kCash
                             : currency == NuvInAppsCurrencyName::FUEL ? kFuel
                                                                       : kEmpty;
    return engine::prefs::GetFloat(key);
}

void NuvBilling::SetCurrencyAmount(NuvInAppsCurrencyName currency, float amount) {
    engine::prefs::SetFloat(keys::WalletKey(ToString(currency)), amount);
    engine::prefs::Save();
}

float NuvBilling::AddCurrencyAmount(NuvInAppsCurrencyName currency, float amount) {
    engine::log::Info("AddCurrencyAmount: " + std::string(ToString(currency)) +
                      " | amount: " + FormatNumber(amount));
    float current = GetCurrencyAmount(currency);
    // A refused amount returns the unchanged balance, just as adding 0 does, so the log is what
    // tells the two apart.
    if (amount < 0) {
        engine::log::Error(
            "AddCurrencyAmount não pode receber valor negativo: " + FormatNumber(amount) +
            " utilize ExpendCurrencyAmount para gastar uma currency");
        return current;
    }
    // The sum is taken in double so that it saturates instead of overflowing to infinity.
    double sum = static_cast<double>(current) + static_cast<double>(amount);
    // The balance has to stay finite: RepairAmount would take an infinite one for damage and reset
    // it to the start amount at the next start.
    float result = sum >= static_cast<double>(FLT_MAX) ? FLT_MAX : static_cast<float>(sum);
    SetCurrencyAmount(currency, result);
    return result;
}

bool NuvBilling::ExpendCurrencyAmount(NuvInAppsCurrencyName currency, float amount) {
    engine::log::Info("ExpendCurrencyAmount: " + std::string(ToString(currency)) +
                      " | amount: " + FormatNumber(amount));
    if (amount < 0) {
        engine::log::Error("[NuvBilling] Amount negativo: " + FormatNumber(amount));
        return false;
    }
    float current = GetCurrencyAmount(currency);
    // The whole balance may be spent: 100 from 100 leaves 0. Taking 101 from 100 returns false,
    // stores nothing and logs no error, since being short of money is an ordinary outcome.
    if (current - amount < 0)
        return false;
    SetCurrencyAmount(currency, current - amount);
    return true;
}

void NuvBilling::RepairAmount(NuvInAppsCurrencyName currency, float fallback) {
    const std::string key = keys::WalletKey(ToString(currency));
    // A key that was never written is normal on a first run, so it gets no error line and is left
    // for the credit in StartUp.
    if (!engine::prefs::HasKey(key))
        return;
    // A key of another type reads as the NaN fallback, like a stored NaN.
    const float amount = engine::prefs::GetFloat(key, std::numeric_limits<float>::quiet_NaN());
    if (std::isfinite(amount) && amount >= 0)
        return;
    // The message reads the bad value back from the store, so it has to be logged before the
    // overwrite below.
    engine::log::Error("Wallet: the stored " + std::string(ToString(currency)) + " amount (" +
                       StoredValueText(key) + ") is not a number of 0 or more; using " +
                       FormatNumber(fallback));
    SetCurrencyAmount(currency, fallback);
}

void NuvBilling::StartUp() {
    // The repairs come first because the credit adds to what is stored, and NaN + 1250 would still
    // be NaN.
    RepairAmount(NuvInAppsCurrencyName::CASH, kStartCash);
    RepairAmount(NuvInAppsCurrencyName::FUEL, kStartFuel);
    std::string marker = keys::StartAmountsKey(NuvBuildConfig::BUILD_VERSION);
    if (engine::prefs::HasKey(marker))
        return;
    // The start amount is added to the balance, not put in its place: a player with 300 CASH left
    // from an earlier build version goes on with 1550.
    SetCurrencyAmount(NuvInAppsCurrencyName::CASH,
                      GetCurrencyAmount(NuvInAppsCurrencyName::CASH) + kStartCash);
    SetCurrencyAmount(NuvInAppsCurrencyName::FUEL,
                      GetCurrencyAmount(NuvInAppsCurrencyName::FUEL) + kStartFuel);
    // The marker is written after both credits, so a run that ends between them credits again at
    // the next start and the player does not lose the amount.
    engine::prefs::SetInt(marker, 1);
    engine::prefs::Save();
}

}  // namespace railmoor
