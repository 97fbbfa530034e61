#pragma once
// A fresh hub on an in-memory store, and helpers to let real time pass.
#include <gtest/gtest.h>

#include "engine/audio/audio_listener.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/prefs/preferences.h"
#include "toolkit/ads/house_ad_network.h"
#include "toolkit/ads/nuv_ads.h"
#include "toolkit/nuv_tools.h"

namespace ads_test {

class AdsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::prefs::OpenInMemory();
        railmoor::RegisterNuvToolsTemplate();
        railmoor::NuvTools::oldTimeScale = 1;
        engine::Time::SetTimeScale(1);
        engine::AudioListener::SetPause(false);
        railmoor::HouseAdNetwork::Settings() = railmoor::HouseAdSettings{};
    }
    void TearDown() override {
        railmoor::HouseAdNetwork::Settings() = railmoor::HouseAdSettings{};
        engine::Time::SetTimeScale(1);
    }
    void RunFor(float seconds, float step = 0.1f) {
        for (float t = 0; t < seconds; t += step)
            runtime.Frame(step);
    }
    railmoor::NuvAds& Ads() { return *railmoor::NuvTools::Ads(); }
    // The network starts five seconds after the hub and fills its placements three seconds later.
    void UntilFilmsAreReady() {
        Ads();
        RunFor(8.5f);
    }

    engine::Runtime runtime;
};

}  // namespace ads_test
