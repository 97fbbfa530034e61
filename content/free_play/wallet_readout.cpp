#include "content/free_play/wallet_readout.h"

#include <cmath>

#include "engine/ui/text.h"
#include "toolkit/nuv_billing.h"
#include "toolkit/nuv_tools.h"

namespace railmoor {

std::string WalletReadout::Format(float cash) {
    auto whole = static_cast<long long>(std::trunc(cash));
    std::string digits = std::to_string(whole < 0 ? -whole : whole);
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3)
        digits.insert(static_cast<size_t>(i), ",");
    return std::string(whole < 0 ? "-$ " : "$ ") + digits;
}

void WalletReadout::Update() {
    NuvBilling* wallet = NuvTools::Billing();
    if (!label || !wallet)
        return;
    float cash = wallet->GetCurrencyAmount(NuvInAppsCurrencyName::CASH);
    if (cash == shown_)
        return;
    shown_ = cash;
    label->text = Format(cash);
}

}  // namespace railmoor
