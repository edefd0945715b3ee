// Every label of the main screen fits its box with the real fonts, in every language and at
// every window size the game is played in: no text is cut off or runs past its box, and none is
// drawn smaller than a player can read.

#include <gtest/gtest.h>

#include <SDL2/SDL_ttf.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/headless/HeadlessHost.h"
#include "engine/localization/Localization.h"
#include "engine/render/PictureManifest.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/SdlTextMeasurer.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/web/FakeWeb.h"
#include "game/board/SelectionManager.h"
#include "game/buildings/MapBuildingManager.h"
#include "game/catalogue/GameData.h"
#include "game/inventory/InventoryScreenBuilder.h"
#include "game/map/MapScreenNames.h"
#include "game/progression/CurrencyManager.h"
#include "game/progression/ExperienceViewManager.h"
#include "game/save/JsonPlayerData.h"
#include "game/save/JsonPlayerDataManager.h"
#include "game/scenes/GameContext.h"
#include "game/scenes/MainScene.h"
#include "game/scenes/MainSceneGraph.h"
#include "game/scenes/MainSceneNames.h"
#include "game/settings/SettingsNames.h"
#include "game/startup/GameManager.h"
#include "game/store/StoreNames.h"
#include "game/store/WheelOfFortuneManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/popups/PopUpManager.h"

namespace {

using namespace wagtide;
namespace Names = MainSceneNames;

const std::filesystem::path kSource = WAGTIDE_SOURCE_DIR;

struct Window {
    const char* name;
    engine::Vec2 pixels;
};
constexpr Window kWindows[] = {{"540x960", {540, 960}},
                               {"720x1280", {720, 1280}},
                               {"1080x1920", {1080, 1920}},
                               {"1280x720", {1280, 720}}};

std::string PathOf(const engine::SceneObject& object) {
    std::string path = object.Name();
    for (const engine::SceneObject* p = object.Parent(); p != nullptr; p = p->Parent()) {
        path = p->Name() + "/" + path;
    }
    return path;
}

// The smallest text a player can read on a phone held in the hand: in units of the reference
// screen (1080 wide), 12 pixels on a 540-pixel-wide phone.
constexpr float kSmallestReadableText = 24.0f;

// How much the object is scaled below its screen's canvas (a pop-up's window, a pressed button).
float ScaleBelowCanvas(const engine::SceneObject& object) {
    float scale = 1.0f;
    for (const engine::SceneObject* o = &object; o != nullptr; o = o->Parent()) {
        const auto* canvas = o->GetComponent<engine::Canvas>();
        if (canvas != nullptr && canvas->IsRootCanvas()) break;
        scale *= o->Scale().y;
    }
    return scale;
}

// Labels whose text needs more room than their box (wider, or taller when wrapped),
// and labels of screen canvases drawn smaller than a player can read.
void CollectOverflows(const engine::SceneObject& object, std::vector<std::string>& out) {
    if (!object.ActiveInHierarchy()) return;
    if (const auto* label = object.GetComponent<engine::Label>()) {
        const engine::Canvas* canvas = engine::Canvas::Of(object);
        const float size = label->FontSize() * ScaleBelowCanvas(object);
        if (!label->Text().empty() && canvas != nullptr &&
            canvas->renderMode == engine::CanvasRenderMode::ScreenSpace &&
            size < kSmallestReadableText - 0.01f) {
            std::ostringstream line;
            line << PathOf(object) << " \"" << label->Text() << "\" is drawn at " << size
                 << " units, under the readable " << kSmallestReadableText;
            out.push_back(line.str());
        }
        if (!label->Text().empty()) {
            const engine::Vec2 box = object.Size();
            const engine::Vec2 need = label->PreferredSize();
            // A wrapped text is as wide as its longest line: a word longer than the box
            // sticks out of it.
            const bool over = need.x > box.x + 1.0f || (label->wrap && need.y > box.y + 1.0f);
            if (over) {
                std::ostringstream line;
                line << PathOf(object) << " \"" << label->Text() << "\" needs " << need.x << "x"
                     << need.y << ", has " << box.x << "x" << box.y;
                out.push_back(line.str());
            }
        }
    }
    for (const auto& child : object.Children()) CollectOverflows(*child, out);
}

class LabelFitTest : public ::testing::TestWithParam<Window> {
  protected:
    static void SetUpTestSuite() { ASSERT_EQ(TTF_Init(), 0); }
    static void TearDownTestSuite() { TTF_Quit(); }

    void SetUp() override {
        engine::Log::SetEcho(false);
        fonts_ = std::make_unique<engine::FontLibrary>(kSource / "assets");
        if (!fonts_->Has(engine::FontFace::Regular)) GTEST_SKIP() << "no text font installed";
        measurer_ = std::make_unique<engine::SdlTextMeasurer>(*fonts_);
        engine::Scenes().Reset();
        ASSERT_TRUE(engine::Localizer().Load(kSource / "content" / "localization"));
        pictures_ = engine::PictureManifest::LoadFromAssets(kSource / "assets");
        host_ = std::make_unique<engine::HeadlessHost>(GetParam().pixels, 7, kSource / "content");
        host_->Backend().UseTextMeasurer(measurer_.get());
        context_.emplace(
            GameContext{host_->GetFiles(), host_->Clock(), host_->Rng(), web_, pictures_, {}, {}});
        engine::Scenes().Register(1, "Main", [this](engine::Scene& scene) {
            BuildMainScene(scene, *context_);
            if (!withTutorial_) Graph().tutorialManager = nullptr;
        });
    }
    void TearDown() override {
        engine::Tweens().KillAll();
        engine::Scenes().Reset();
        host_.reset();
    }

    MainSceneGraph& Graph() const {
        return *engine::Scenes().FindByName(Names::kMainSceneGraph)->GetComponent<MainSceneGraph>();
    }
    GameManager& Game() const {
        return *engine::Scenes().FindByName(Names::kGameManager)->GetComponent<GameManager>();
    }
    std::vector<std::string> Overflows() const {
        std::vector<std::string> out;
        for (const auto& root : engine::Scenes().ActiveScene()->Roots()) {
            CollectOverflows(*root, out);
        }
        return out;
    }
    // Checks the screen in a state; `what` names the state in failures.
    void Check(const std::string& language, const char* what) {
        host_->RunFor(1.0);
        for (const std::string& line : Overflows()) {
            ADD_FAILURE() << language << " " << GetParam().name << " " << what << ": " << line;
        }
    }

    std::unique_ptr<engine::FontLibrary> fonts_;
    std::unique_ptr<engine::SdlTextMeasurer> measurer_;
    std::unique_ptr<engine::HeadlessHost> host_;
    engine::PictureManifest pictures_;
    engine::FakeWeb web_;
    std::optional<GameContext> context_;
    // Whether the next start runs the first-time tutorial (a new player's) or not (a player who
    // has finished it).
    bool withTutorial_ = false;
};

TEST_P(LabelFitTest, EveryLabelFitsItsBoxInEveryLanguage) {
    for (const std::string& language : engine::Localizer().Languages()) {
        ASSERT_TRUE(engine::Localizer().SetLanguage(language));
        // A new game in this language (the save keeps the language it was made with).
        std::filesystem::remove_all(host_->DataFolder() / "JsonFiles");
        // A new player's board with each of the tutorial's instructions typed out.
        withTutorial_ = true;
        engine::Scenes().LoadScene(1);
        host_->Step();
        host_->Step();
        ASSERT_TRUE(Game().Started());
        for (int step = 0; step < TutorialManager::kUsedSteps; ++step) {
            const std::string term = TutorialManager::kTextTermPrefix + std::to_string(step);
            Graph().tutorialManager->SetTutorialText(engine::Localizer().Translate(term));
            host_->RunFor(TutorialManager::kTypingSeconds);
            Check(language, ("instruction " + term).c_str());
        }
        // Over the map the card is lower: the map's steps' instructions fit it there too.
        engine::SceneObject* map = engine::Scenes().FindByName(MapScreenNames::kMapCanvas);
        ASSERT_NE(map, nullptr);
        map->SetActive(true);
        for (int step = 7; step <= 10; ++step) {
            const std::string term = TutorialManager::kTextTermPrefix + std::to_string(step);
            Graph().tutorialManager->SetTutorialText(engine::Localizer().Translate(term));
            host_->RunFor(TutorialManager::kTypingSeconds);
            Check(language, ("instruction over the map " + term).c_str());
        }

        withTutorial_ = false;
        engine::Scenes().LoadScene(1);
        host_->Step();
        host_->Step();
        ASSERT_TRUE(Game().Started());
        Check(language, "first board");

        // An item selected, then sold: the sale and the undo texts.
        engine::SceneObject* needle = engine::Scenes().FindByName(Names::PanelName(44));
        ASSERT_NE(needle, nullptr);
        host_->Tap(*needle);
        Check(language, "item selected");
        Game().jsonPlayerData->PlayerCurrentLevel = 12;
        host_->Tap(*engine::Scenes().FindByName(Names::kSellButton));
        Check(language, "item sold");

        // The top bar's numbers of a late level.
        Graph().experienceViewManager->SetBadgeValueText("6813/7130");
        Check(language, "late level's experience");

        // The experience panel with its claim.
        Graph().currencyManager->IncreaseExperienceValue(1000);
        Check(language, "level-up ready");
        Graph().popUpManager->Close();

        for (PopUpMessage message : {PopUpMessage::NotEnoughEnergy, PopUpMessage::BoardFull,
                                     PopUpMessage::NotEnoughHeartPoints, PopUpMessage::ComingSoon,
                                     PopUpMessage::NoAdLoaded, PopUpMessage::NotEnoughCoins}) {
            Graph().popUpManager->Show(message);
            Check(language, ("pop-up " + std::string(ContentOf(message).textTerm)).c_str());
        }
    }
}

// The board and the screens behind its buttons, each opened by taps from a fresh start of the
// game of a player with a long-named puppy: the store, the energy top-up, the bag, the settings,
// the puppy screen, and on the map the area's introduction, a node's panel and the tasks.
TEST_P(LabelFitTest, EveryScreenFitsItsTextsInEveryLanguage) {
    struct Screen {
        const char* what;
        std::vector<const char*> taps;
        // What opens the screen when no tap of a fresh start reaches it.
        std::function<void()> open = nullptr;
    };
    const std::vector<Screen> screens = {
        {"board with a long puppy name", {}},
        {"store", {StoreNames::kCoinsPlusButton}},
        {"energy top-up", {StoreNames::kEnergyPlusButton}},
        {"bag", {Names::kInventoryButton}},
        {"settings", {SettingsNames::kSettingsButton}},
        {"puppy screen", {Names::kPuppyPanel}},
        {"map introduction", {MapScreenNames::kMapButton}},
        {"map node",
         {MapScreenNames::kMapButton, MapScreenNames::kIntroductionButton,
          MapScreenNames::kNodeMarker}},
        {"map tasks",
         {MapScreenNames::kMapButton, MapScreenNames::kIntroductionButton,
          MapScreenNames::kMapTasksButton}},
        {"store at its gems", {StoreNames::kGemsPlusButton}},
        // The shed as restoring its spot opens it.
        {"tool shed",
         {MapScreenNames::kMapButton, MapScreenNames::kIntroductionButton},
         [this] {
             const auto& shed = Game().gameData->map.Buildings.at(0);
             MapBuildingManager& buildings = *Graph().mapBuildingManager;
             buildings.CheckWhetherToUnlockBuilding(shed.BuildingMapAreaUnlock,
                                                    shed.BuildingMapAreaNodeUnlock);
             ASSERT_FALSE(buildings.mapBuildings.empty());
             buildings.mapBuildings[0]->ShowBuilding();
         }},
        // The wheel as a player from level three meets it once a day.
        {"wheel of fortune",
         {},
         [this] {
             Game().jsonPlayerData->PlayerCurrentLevel = 3;
             Game().jsonPlayerData->WheelClaimed = false;
             Graph().wheelOfFortuneManager->CheckWheel();
             ASSERT_TRUE(Graph().wheelOfFortuneManager->wheelCanvas->ActiveInHierarchy());
         }},
    };
    for (const std::string& language : engine::Localizer().Languages()) {
        ASSERT_TRUE(engine::Localizer().SetLanguage(language));
        std::filesystem::remove_all(host_->DataFolder() / "JsonFiles");
        {
            JsonPlayerDataManager save(host_->GetFiles(), host_->Clock(), host_->Rng());
            save.LoadJsonFiles();
            // The longest name the naming takes (16 characters).
            save.AddPlayerPuppy(2, "Captain Wiggles!", PuppyType::Player);
        }
        for (const Screen& screen : screens) {
            engine::Scenes().LoadScene(1);
            host_->Step();
            host_->Step();
            ASSERT_TRUE(Game().Started());
            host_->RunFor(1.0);
            for (const char* name : screen.taps) {
                engine::SceneObject* target = engine::Scenes().FindByName(name);
                ASSERT_NE(target, nullptr) << screen.what << ": no " << name;
                host_->Tap(*target);
                host_->RunFor(1.0);
            }
            if (screen.open) {
                screen.open();
                host_->RunFor(1.0);
            }
            Check(language, screen.what);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, LabelFitTest, ::testing::ValuesIn(kWindows),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& c : name) {
                                 if (c == 'x') c = '_';
                             }
                             return name;
                         });

}  // namespace
