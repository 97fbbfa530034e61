#pragma once
// The game's economy running headless: an empty preferences store, the wallet, the twelve
// station objects, a minimap hub that owns the economy holder, and a clock the tool moves.
#include <memory>
#include <string>

#include "engine/core/runtime.h"
#include "game/economy/economy_clock.h"
#include "game/economy/economy_hub.h"
#include "game/economy/mini_map_train_manager.h"

namespace railmoor::economy_sim {

class SimHub : public EconomyHub {
  public:
    MiniMapTrainManager* EconomyHolder() override { return holder.get(); }
    void OnNoMoneyMessage(const std::string&) override {}
    void PlayCashRegister() override {}
    engine::Event<>& MarketUpdateEvent() override { return marketUpdate; }

    std::unique_ptr<MiniMapTrainManager> holder;
    engine::Event<> marketUpdate{"UpdateStatus"};
};

class SimWorld {
  public:
    SimWorld();
    ~SimWorld();
    SimWorld(const SimWorld&) = delete;
    SimWorld& operator=(const SimWorld&) = delete;

    // Starts the game as the main scene does: a new holder from what the store holds. False
    // when the economy cannot start.
    bool Open();
    // Saves the economy and closes the game.
    void Close();
    MiniMapTrainManager& Economy() { return *hub_->holder; }

    LocalTime Now() const { return now_; }
    void Advance(double seconds);
    // Seconds since the first start.
    double Elapsed() const;

  private:
    engine::Runtime runtime_;
    SimHub* hub_ = nullptr;
    LocalTime start_;
    LocalTime now_;
};

}  // namespace railmoor::economy_sim
