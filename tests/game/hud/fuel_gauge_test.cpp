/*
 * Checks the fuel gauge against the fuel held in the billing wallet, and the cash panel's video
 * button. A test writes an amount to the wallet, lets the gauge draw through its first frame or
 * UpdateFuel, and reads the lamps back as the gauge's children after the artwork. Preferences are
 * kept in memory and the lamp template is registered by the fixture before a gauge is made.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/prefs/preferences.h"
#include "engine/resources/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/data/button_fuel.h"
#include "game/data/panel_money.h"
#include "toolkit/nuv_billing.h"
#include "toolkit/nuv_tools.h"

namespace railmoor {
namespace {

class FuelGaugeTest : public ::testing::Test {
  protected:
    FuelGaugeTest() {
        engine::prefs::OpenInMemory();
        RegisterNuvToolsTemplate();
        engine::Templates::Register(
            "HUD/FuelLamp", [](engine::GameObject& lamp) { lamp.AddComponent<engine::Image>(); });
    }
    // A gauge whose child 0 is its own artwork.
    ButtonFuel& Gauge(bool coloured = true) {
        engine::GameObject* object = engine::CreateGameObject("ButtonFuel");
        engine::RectTransform::Of(*object);
        engine::CreateGameObject("Artwork", &object->transform())->AddComponent<engine::Image>();
        auto* gauge = object->AddComponent<ButtonFuel>();
        // Set after the component is added but before the first frame, so the gauge's first
        // drawing already follows it.
        gauge->chanceButtonColor = coloured;
        return *gauge;
    }
    // Lamps still on the gauge (those being destroyed are gone at the end of the frame).
    static std::vector<engine::GameObject*> Lamps(const ButtonFuel& gauge) {
        std::vector<engine::GameObject*> lamps;
        const auto& children = gauge.transform().children();
        // Index 0 is the artwork, so counting starts at 1; a gauge without children gives an empty
        // list.
        for (size_t i = 1; i < children.size(); ++i)
            if (!children[i]->gameObject().IsPendingDestroy())
                lamps.push_back(&children[i]->gameObject());
        return lamps;
    }
    // Changes the wallet alone; the tests call UpdateFuel or run the gauge's first frame
    // afterwards to bring the lamps in line.
    static void SetFuel(float amount) {
        NuvTools::Billing()->SetCurrencyAmount(NuvInAppsCurrencyName::FUEL, amount);
    }
    static float Fuel() {
        return NuvTools::Billing()->GetCurrencyAmount(NuvInAppsCurrencyName::FUEL);
    }

    engine::Runtime runtime;
};

TEST_F(FuelGaugeTest, AFreshInstallationShowsTenLampsFromRedToGreen) {
    ButtonFuel& gauge = Gauge();
    runtime.Frame(0);  // the gauge draws itself when it starts
    std::vector<engine::GameObject*> lamps = Lamps(gauge);
    ASSERT_EQ(lamps.size(), 10u);
    const engine::Color red{0.8509804f, 0.12941177f, 0.15686275f, 1};
    const engine::Color orange{0.95686275f, 0.45490196f, 0.12941177f, 1};
    const engine::Color yellowGreen{0.7764706f, 0.85882354f, 0.1882353f, 1};
    const engine::Color green{0.2f, 0.8509804f, 0.21568628f, 1};
    // Lamps 0 to 2 are red, 3 to 5 orange, 6 and 7 yellow-green, 8 and 9 green.
    const engine::Color expected[] = {red,    red,         red,         orange, orange,
                                      orange, yellowGreen, yellowGreen, green,  green};
    for (size_t i = 0; i < lamps.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lamps[i]->GetComponent<engine::Image>()->color, expected[i]);
        const engine::Vector2 at = engine::RectTransform::Of(*lamps[i]).anchoredPosition();
        // Lamps stand 20.1 units apart: lamp 0 at -116.2 and lamp 9 at -116.2 + 180.9 = 64.7.
        EXPECT_NEAR(at.x, -116.2f + 20.1f * static_cast<float>(i), 1e-3f);
        EXPECT_FLOAT_EQ(at.y, 14.17f);
        EXPECT_EQ(lamps[i]->transform().localScale(), engine::Vector3::one);
    }
}

TEST_F(FuelGaugeTest, LampsCountUpToTheNextWholeUnitAndTheTankIsCappedAtTen) {
    struct Case {
        float fuel;
        size_t lamps;
        float stored;
    };
    // 2.5 lights three lamps and stays 2.5 in the wallet, while 10.4 is cut to 10 there. An amount
    // below zero lights nothing and is stored as it is, not raised to zero.
    const Case cases[] = {
        {10.4f, 10, 10}, {0.3f, 1, 0.3f}, {0, 0, 0}, {-2, 0, -2}, {2.5f, 3, 2.5f}, {7, 7, 7},
    };
    ButtonFuel& gauge = Gauge();
    runtime.Frame(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fuel);
        SetFuel(c.fuel);
        gauge.UpdateFuel();
        // No frame runs between the cases, so lamps replaced by this update may still be children;
        // Lamps() leaves out those awaiting destruction.
        EXPECT_EQ(Lamps(gauge).size(), c.lamps);
        EXPECT_FLOAT_EQ(Fuel(), c.stored);
        EXPECT_EQ(gauge.transform().GetChild(0)->gameObject().name(), "Artwork");
    }
}

TEST_F(FuelGaugeTest, AnUncolouredGaugeKeepsTheLampsAsTheTemplateMadeThem) {
    ButtonFuel& gauge = Gauge(false);
    // The amount is in place before the first frame, so the gauge starts with it and needs no
    // UpdateFuel.
    SetFuel(2);
    runtime.Frame(0);
    for (engine::GameObject* lamp : Lamps(gauge))
        EXPECT_EQ(lamp->GetComponent<engine::Image>()->color, engine::Color::white);
}

TEST_F(FuelGaugeTest, TheCashPanelOffersItsVideoAgainEachTimeItIsShown) {
    engine::GameObject* panel = engine::CreateGameObject("PanelMoney");
    auto* video = engine::CreateGameObject("ButtonVideo", &panel->transform())
                      ->AddComponent<engine::Button>();
    // Hidden before PanelMoney is added, so the later SetActive(true) is the first time the panel
    // is shown with that component and its button assigned.
    panel->SetActive(false);
    panel->AddComponent<PanelMoney>()->videoButton = video;
    video->SetInteractable(false);
    panel->SetActive(true);
    EXPECT_TRUE(video->interactable());
    video->SetInteractable(false);
    panel->SetActive(false);
    // Hiding must leave the button as it was; it is the next showing that enables it again.
    EXPECT_FALSE(video->interactable());
    panel->SetActive(true);
    EXPECT_TRUE(video->interactable());
}

}  // namespace
}  // namespace railmoor
