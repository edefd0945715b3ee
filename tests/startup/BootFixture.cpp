#include "startup/BootFixture.h"

#include <filesystem>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "game/save/JsonPlayerDataManager.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/MainSceneGraph.h"
#include "game/startup/GameManager.h"
#include "game/startup/WebLoadingManager.h"

namespace boot {
namespace {
const std::filesystem::path kSource = WAGTIDE_SOURCE_DIR;

// The first match wins, in the order of the loaded scenes and their roots; null when there is
// none.
template <class T>
T* FindComponent() {
    for (const auto& scene : engine::Scenes().LoadedScenes())
        for (const auto& root : scene->Roots())
            if (auto* c = root->GetComponentInChildren<T>()) return c;
    return nullptr;
}
}  // namespace

void BootFixture::SetUp() {
    OpenGame();
    if (HasFatalFailure()) return;
    wagtide::RegisterGameScenes(*context);
}

void BootFixture::TearDown() {
    CloseGame();
}

void BootFixture::WriteSave(const std::string& text) {
    ASSERT_TRUE(
        engine::Files::WriteTextAtomically(host->DataFolder() / "JsonFiles" / "playerData", text));
}

void BootFixture::OpenLoadingScene() {
    engine::Scenes().LoadScene(wagtide::kLoadingSceneIndex);
    host->Step();
    host->Step();
}

void BootFixture::OpenMainScene() {
    engine::Scenes().LoadScene(wagtide::kMainSceneIndex);
    host->Step();
    host->Step();
    // A failure here ends this helper but not the test that called it.
    ASSERT_TRUE(Game().Started());
}

void BootFixture::Run(double seconds) {
    const double frame = 1.0 / 60.0;
    for (double t = 0; t < seconds; t += frame) {
        host->Step(frame);
        // Answers are handed out after the frame that may have asked for them, so the game can act
        // on them in the next one.
        if (pumpWeb) web.Poll();
    }
}

bool BootFixture::Shown(const std::string& objectName) const {
    engine::SceneObject* object = engine::Scenes().FindByName(objectName);
    // An object under a hidden parent counts as not shown, just like one that doesn't exist.
    return object && object->ActiveInHierarchy();
}

bool BootFixture::Press(const std::string& buttonName) {
    engine::SceneObject* object = engine::Scenes().FindByName(buttonName);
    if (object == nullptr || !object->ActiveInHierarchy()) return false;
    auto* button = object->GetComponent<engine::Button>();
    if (button == nullptr) return false;
    button->Click();
    return true;
}

void BootFixture::ChooseStarterPuppy(const std::string& name) {
    ASSERT_TRUE(Press("OnboardingStartButton"));
    Run(0.5);
    ASSERT_TRUE(Press("OnboardingConfirmButton"));
    Run(0.5);
    // The name has to be set before the last control is pressed, which takes the text as it
    // stands.
    if (auto* field = FindComponent<engine::InputField>()) field->SetText(name);
    ASSERT_TRUE(Press("OnboardingDoneButton"));
    Run(1.0);
}

wagtide::WebLoadingManager& BootFixture::Loading() const {
    auto* manager = FindComponent<wagtide::WebLoadingManager>();
    // A reference can't say "none", so a wrong scene throws, which the test framework reports as a
    // failure.
    if (!manager) throw std::runtime_error("no loading scene");
    return *manager;
}

wagtide::GameManager& BootFixture::Game() const {
    auto* manager = FindComponent<wagtide::GameManager>();
    if (!manager) throw std::runtime_error("no main scene");
    return *manager;
}

wagtide::MainSceneGraph& BootFixture::Graph() const {
    auto* graph = FindComponent<wagtide::MainSceneGraph>();
    if (!graph) throw std::runtime_error("no main scene");
    return *graph;
}

wagtide::JsonPlayerData& BootFixture::MainSave() const {
    // The running game's save in memory, not the file; the reference is good only while the main
    // scene is loaded.
    return Game().jsonPlayerDataManager->GetJsonPlayerData();
}

}  // namespace boot
