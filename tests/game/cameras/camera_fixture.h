/*
 * Builds a small scene in the constructor and hands tests raw pointers into it. The camera object
 * carries the behaviours that compete for the camera, and the locomotive with its pivot gives them
 * something to follow. Components are added first and a zero-length frame then lets them start, so
 * a test body begins with a wired scene. Time moves only when a test runs frames.
 */
#pragma once
// A main camera with every camera behaviour, three cab interiors under it, and a locomotive with
// its camera pivot, on a straight path; wagons on request.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "game/cameras/cab_controller.h"
#include "game/cameras/camera_controller.h"
#include "game/cameras/hud_click_manager.h"
#include "game/cameras/nuv_orbit_camera.h"
#include "game/cameras/smooth_follow_3d.h"
#include "game/cameras/view_port_camera.h"
#include "game/track/train_joint.h"
#include "game/track/vort_train_engine.h"

namespace railmoor::camera_testing {

class CameraTest : public ::testing::Test {
  protected:
    CameraTest() {
        engine::GameObject* object = engine::CreateGameObject("Main Camera");
        object->SetTag("MainCamera");
        camera = object->AddComponent<engine::Camera>();
        follow = object->AddComponent<SmoothFollow3D>();
        viewPort = object->AddComponent<ViewPortCamera>();
        // The view-port and orbit behaviours start switched off, which leaves the follow behaviour
        // as the one moving the camera until a view is chosen.
        viewPort->SetEnabled(false);
        orbit = object->AddComponent<NuvOrbitCamera>();
        orbit->SetEnabled(false);
        overlays = object->AddComponent<CabController>();
        controller = object->AddComponent<CameraController>();
        for (const char* name : {"SteamCab", "ElectricCab", "DieselCab"}) {
            engine::GameObject* cab = engine::CreateGameObject(name, &object->transform());
            cab->SetActive(false);
            controller->cabs.push_back(cab);
        }
        locomotive = engine::CreateGameObject("Locomotive");
        locomotive->SetTag("Locomotive");
        locomotive->transform().SetPosition({0, 0, 50});
        pivot = engine::CreateGameObject("PivotMenuCameras", &locomotive->transform());
        pivot->transform().SetLocalPosition({0.5f, 1.5f, 3});
        e = locomotive->AddComponent<VortTrainEngine>();
        // A frame of zero seconds gives the new components their start-up without moving the
        // clock.
        runtime.Frame(0);
    }
    // gameHUD is static and would outlive this scene, so it is cleared to keep a stale pointer out
    // of the next test.
    ~CameraTest() override { VortTrainEngine::gameHUD = nullptr; }

    // Links a wagon to the locomotive in both directions, then runs a zero-length frame so it has
    // started before use. Each call appends at the same position, 20 behind the locomotive.
    void AddWagon() {
        engine::GameObject* car = engine::CreateGameObject("Wagon");
        car->transform().SetPosition({0, 0, 30});
        auto* joint = car->AddComponent<TrainJoint>();
        joint->mainEngine = e;
        e->convoy.push_back(joint);
        runtime.Frame(0);
    }

    void Frames(int n, double dt = 1.0 / 30) {
        for (int i = 0; i < n; ++i)
            runtime.Frame(dt);
    }

    // Tests step this runtime through Frames; the fixture itself deletes none of the objects
    // pointed to below.
    engine::Runtime runtime;
    engine::Camera* camera = nullptr;
    SmoothFollow3D* follow = nullptr;
    ViewPortCamera* viewPort = nullptr;
    NuvOrbitCamera* orbit = nullptr;
    CabController* overlays = nullptr;
    CameraController* controller = nullptr;
    engine::GameObject* locomotive = nullptr;
    engine::GameObject* pivot = nullptr;
    VortTrainEngine* e = nullptr;
};

}  // namespace railmoor::camera_testing
