/*
 * Fits a vehicle with its driving sounds and a locomotive with the catch zone for mail. The two
 * functions are independent; each builds child objects in code, adds the components and fills in
 * their fields, so each call adds a new set.
 */
#include "game/track/driver_gear.h"

#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/box_collider.h"
#include "game/track/find_below.h"
#include "game/track/mail_hook.h"
#include "game/track/sound_controller.h"
#include "toolkit/scene_names.h"

namespace railmoor {
namespace {

// Out from the hinge along the swung-out arm, which points to the locomotive's left (-x).
constexpr engine::Vector3 kCatchCentre{-1.1f, 0, 0};
// Around the centre at -1.1 the box reaches from x = -2.0 to -0.2, so it starts a little clear of
// the hinge.
constexpr engine::Vector3 kCatchSize{1.8f, 2.0f, 2.0f};

// The child is named after the part of the clip path behind the last slash: "sounds/horn" gives
// "horn". Without a slash rfind returns npos, adding 1 wraps to 0 and the whole path becomes the
// name.
engine::AudioSource* Sound(engine::GameObject& holder, std::string_view clip, bool loop) {
    auto* source =
        engine::CreateGameObject(std::string(clip.substr(clip.rfind('/') + 1)), &holder.transform())
            ->AddComponent<engine::AudioSource>();
    source->clip = engine::AudioClip::Load(clip);
    source->loop = loop;
    return source;
}

}  // namespace

SoundController& AddDriverSounds(engine::GameObject& vehicle, Train::TrainType traction) {
    engine::GameObject& holder = *engine::CreateGameObject("Sounds", &vehicle.transform());
    auto& sounds = *vehicle.AddComponent<SoundController>();
    sounds.soundHorn = Sound(holder, "sounds/horn", true);
    sounds.soundBell = Sound(holder, "sounds/bell", false);
    // Steam fills three entries with the looping idle last; the other two tractions have a single
    // looping entry. There is no default, so a new train type would leave the engine list empty.
    switch (traction) {
        case Train::TrainType::Steam:
            sounds.steamSound = true;
            sounds.listOfSoundEngine = {Sound(holder, "sounds/steam_chuff_a", false),
                                        Sound(holder, "sounds/steam_chuff_b", false),
                                        Sound(holder, "sounds/steam_idle", true)};
            break;
        case Train::TrainType::Eletric:
            sounds.listOfSoundEngine = {Sound(holder, "sounds/engine_electric", true)};
            break;
        case Train::TrainType::Diesel:
            sounds.listOfSoundEngine = {Sound(holder, "sounds/engine_diesel", true)};
            break;
    }
    // The engine's own noise follows the player's engine volume, the rest the effects volume.
    for (engine::AudioSource* source : sounds.listOfSoundEngine)
        source->group = engine::SoundGroup::Engine;
    sounds.listOfSoundBrake = {Sound(holder, "sounds/brake_release", false),
                               Sound(holder, "sounds/brake_squeal", true)};
    return sounds;
}

// Returns null after logging when the arm is not found, so callers have to check the result.
MailHook* AddMailHook(engine::GameObject& locomotive) {
    engine::Transform* arm = FindBelow(locomotive.transform(), names::kMailHookArm);
    if (!arm) {
        engine::log::Error(locomotive.name() + " has no MailHookArm for the mail hook");
        return nullptr;
    }
    // The zone is made a sibling of the arm, not its child, so it takes the arm's position once
    // and does not move when the arm swings. The hook gets the arm separately through
    // trainPostHook.
    engine::GameObject& zone = *engine::CreateGameObject("MailHook", arm->parent());
    zone.transform().SetLocalPosition(arm->localPosition());
    auto* volume = zone.AddComponent<engine::BoxCollider>();
    volume->isTrigger = true;
    volume->center = kCatchCentre;
    volume->size = kCatchSize;
    auto* hook = zone.AddComponent<MailHook>();
    hook->trainPostHook = arm;
    return hook;
}

}  // namespace railmoor
