/*
 * Rewrites the cash label only when the wallet's balance differs from the one last shown.
 */
#include "content/free_play/wallet_readout.h"

#include <cmath>

#include "engine/ui/text.h"
#include "game/data/money_text.h"
#include "toolkit/nuv_billing.h"
#include "toolkit/nuv_tools.h"

namespace railmoor {

std::string WalletReadout::Format(float cash) {
    auto whole = static_cast<long long>(std::trunc(cash));
    // The sign goes before the dollar, so -1234.9 is cut to -1234 and reads "-$ 1,234".
    return std::string(whole < 0 ? "-$ " : "$ ") + GroupedDigits(whole < 0 ? -whole : whole);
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
