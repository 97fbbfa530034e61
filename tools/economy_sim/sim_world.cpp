/*
 * Runs the game's economy on a clock that moves by Advance instead of real time. The constructor
 * lays down the in-memory preferences, then the wallet, the stations and the hub. Open puts an
 * economy holder into the hub and Close saves and drops it, so Economy() may be used only between
 * the two.
 */
#include "tools/economy_sim/sim_world.h"

#include "engine/core/game_object.h"
#include "engine/prefs/preferences.h"
#include "game/economy/citie_manager.h"
#include "toolkit/nuv_tools.h"

namespace railmoor::economy_sim {

using namespace std::chrono;

SimWorld::SimWorld() {
    engine::prefs::OpenInMemory();
    RegisterNuvToolsTemplate();
    NuvTools::Instance();  // the wallet credits its start amounts
    for (int32_t c = 0; c < kCityColumns; ++c) {
        auto* station = engine::CreateGameObject(ToString(static_cast<Cities>(c)))
                            ->AddComponent<CitieManager>();
        station->citie = static_cast<Cities>(c);
    }
    hub_ = engine::CreateGameObject("MiniMapMenuManager")->AddComponent<SimHub>();
    start_ = now_ = LocalTime{local_days{year{2016} / 3 / 1}} + 9h;
    economy_clock::Set([this] { return now_; });
}

SimWorld::~SimWorld() {
    hub_->holder.reset();
    // The clock's function points at this object, so it has to be cleared before the object is
    // gone.
    economy_clock::Set({});
}

bool SimWorld::Open() {
    // A new scene: the stations start from their scene values.
    for (CitieManager* station : engine::FindObjectsOfType<CitieManager>())
        station->cityLevel = 0;
    hub_->holder = std::make_unique<MiniMapTrainManager>();
    return hub_->holder->IsRunning();
}

void SimWorld::Close() {
    hub_->holder->SaveState();
    hub_->holder.reset();
}

void SimWorld::Advance(double seconds) {
    // Each call cuts off what is below a microsecond.
    now_ += duration_cast<microseconds>(duration<double>(seconds));
}

double SimWorld::Elapsed() const {
    return duration<double>(now_ - start_).count();
}

}  // namespace railmoor::economy_sim
