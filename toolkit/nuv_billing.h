#pragma once
// The wallet: CASH and FUEL amounts kept in the preferences store, nothing cached.
#include <cstdint>
#include <string_view>

#include "engine/core/component.h"

namespace railmoor {

enum class NuvInAppsCurrencyName : int32_t { EMPTY = 0, CASH = 1, FUEL = 2 };

std::string_view ToString(NuvInAppsCurrencyName name);

class NuvBilling : public engine::Component {
  public:
    static constexpr float kStartCash = 1250;
    static constexpr float kStartFuel = 10;

    float GetCurrencyAmount(NuvInAppsCurrencyName currency) const;
    // Stores the amount as given and flushes the store at once.
    void SetCurrencyAmount(NuvInAppsCurrencyName currency, float amount);
    // Refuses a negative amount; saturates at the largest float. Returns the new amount.
    float AddCurrencyAmount(NuvInAppsCurrencyName currency, float amount);
    // Refuses a negative amount or one larger than the balance.
    bool ExpendCurrencyAmount(NuvInAppsCurrencyName currency, float amount);

    // Replaces a stored amount that is not a finite, non-negative number (NaN, infinite,
    // negative, text) by its start amount with one error line; then credits the start amounts
    // once per build version.
    void StartUp();

  private:
    void RepairAmount(NuvInAppsCurrencyName currency, float fallback);
};

}  // namespace railmoor
