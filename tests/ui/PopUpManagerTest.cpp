#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/headless/HeadlessHost.h"
#include "engine/localization/Localization.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/catalogue/Enums.h"
#include "game/ui/ScreenFit.h"
#include "game/ui/UiLayoutHelpers.h"
#include "game/ui/popups/PopUpManager.h"
#include "game/ui/popups/PopUpMessage.h"
#include "game/ui/popups/PopUpTerms.h"

namespace {

using namespace wagtide;

constexpr PopUpMessage kAllMessages[] = {
    PopUpMessage::NotEnoughEnergy,     PopUpMessage::NotEnoughCoins,
    PopUpMessage::NotEnoughGems,       PopUpMessage::NotEnoughHeartPoints,
    PopUpMessage::NotEnoughBodyPoints, PopUpMessage::NotEnoughMindPoints,
    PopUpMessage::BoardFull,           PopUpMessage::ComingSoon,
    PopUpMessage::NoAdLoaded,
};

// The pop-up on a reference-sized canvas of the headless backend, with the game's own texts.
class PopUpManagerTest : public ::testing::Test {
  protected:
    PopUpManagerTest() {
        engine::Localizer().Load(std::filesystem::path(WAGTIDE_SOURCE_DIR) /
                                 "content/localization");
        engine::Localizer().SetLanguage("en");
        manager =
            engine::SceneObject::Create(PopUpManager::kObjectName)->AddComponent<PopUpManager>();
        BuildPopUpPanel(MakeScreenCanvas("PopUpCanvas", 20), *manager);
        host.Step();
    }
    static std::string En(const char* term) { return engine::Localizer().Translate(term); }

    engine::HeadlessHost host;
    PopUpManager* manager = nullptr;
};

// The manager sits on an object of its own, apart from the canvas, so InScene has to find it even
// while the canvas is inactive.
TEST_F(PopUpManagerTest, StartsHiddenAndTheSceneFindsIt) {
    EXPECT_FALSE(manager->IsShown());
    EXPECT_FALSE(manager->popUpCanvas->ActiveSelf());
    EXPECT_EQ(PopUpManager::InScene(), manager);
}

TEST_F(PopUpManagerTest, APlainTextAfterAPicturePopUpHidesThePicture) {
    manager->LoadPopUpInventoryFull();
    host.RunFor(0.5);
    EXPECT_TRUE(manager->IsShown());
    EXPECT_EQ(manager->Text(), En(PopUpTerms::kBoardFull));
    EXPECT_EQ(manager->Picture(), manager->inventoryFullImage);

    // Loaded while the first pop-up is still open, with no Close in between, so the inventory
    // picture has to be cleared by this call itself.
    manager->LoadPopUp("Something went wrong.");
    EXPECT_TRUE(manager->IsShown());
    EXPECT_EQ(manager->Text(), "Something went wrong.");
    EXPECT_EQ(manager->Picture(), "") << "the plain text shows no picture";
}

TEST_F(PopUpManagerTest, ASecondMessageReplacesTheFirstWithoutAQueue) {
    manager->Show(PopUpMessage::NotEnoughEnergy);
    manager->Show(PopUpMessage::ComingSoon);
    host.RunFor(0.5);
    EXPECT_EQ(manager->Title(), En(PopUpTerms::kTitleComingSoon));
    EXPECT_EQ(manager->Text(), En(PopUpTerms::kComingSoon));
    EXPECT_EQ(manager->Picture(), "gift");

    // A single Close must be enough. Had the first message been queued, it would be showing once
    // this half second has passed.
    manager->Close();
    host.RunFor(0.5);
    EXPECT_FALSE(manager->IsShown());
    EXPECT_FALSE(manager->popUpCanvas->ActiveSelf()) << "nothing was queued behind the first";
}

TEST_F(PopUpManagerTest, PuppyPointsShowTheirTextAndPictureAndMapOrNoneKeepThePrevious) {
    struct Case {
        QuestType type;
        const char* term;
        std::string picture;
    };
    const Case cases[] = {{QuestType::Heart, PopUpTerms::kNotEnoughHeartPoints, "heart"},
                          {QuestType::Body, PopUpTerms::kNotEnoughBodyPoints, "body"},
                          {QuestType::Mind, PopUpTerms::kNotEnoughMindPoints, "mind"}};
    // The order matters: Mind comes last, and the loop below expects its picture to be the one
    // remembered.
    for (const Case& c : cases) {
        manager->LoadPopUpPuppyConsumable(c.type);
        EXPECT_EQ(manager->Text(), En(c.term)) << EnumName(c.type);
        EXPECT_EQ(manager->Picture(), c.picture) << EnumName(c.type);
    }
    // Map and None reopen the pop-up without setting anything. The text is then "plain" from the
    // call just before, but the picture is "mind", because a plain text hides the picture without
    // forgetting it.
    for (QuestType keeps : {QuestType::Map, QuestType::None}) {
        manager->LoadPopUp("plain");
        manager->Close();
        host.RunFor(0.5);
        manager->LoadPopUpPuppyConsumable(keeps);
        EXPECT_TRUE(manager->IsShown()) << EnumName(keeps);
        EXPECT_EQ(manager->Text(), "plain") << EnumName(keeps);
        EXPECT_EQ(manager->Picture(), "mind") << "the last picture, shown again";
    }
    // A value outside the handled types has to throw, unlike Map and None, which reopen the pop-up
    // quietly.
    EXPECT_THROW(manager->LoadPopUpPuppyConsumable(static_cast<QuestType>(7)), std::out_of_range);
}

TEST_F(PopUpManagerTest, TheOkButtonAndTheCloseButtonHideIt) {
    // Each pass shows the pop-up again, since the pass before left it closed.
    for (const char* button : {"PopUpOkButton", "Close"}) {
        manager->Show(PopUpMessage::NotEnoughGems);
        host.RunFor(0.5);
        engine::SceneObject* found = engine::Scenes().FindByName(button);
        ASSERT_NE(found, nullptr) << button;
        host.Tap(*found);
        host.RunFor(0.5);
        EXPECT_FALSE(manager->IsShown()) << button;
        EXPECT_FALSE(manager->popUpCanvas->ActiveSelf()) << button;
    }
}

TEST_F(PopUpManagerTest, EveryNamedMessageHasItsTextsInEveryLanguageAndAPicture) {
    for (const std::string& code : engine::Localizer().Languages()) {
        // A separate Localization for each language leaves the global localizer in English.
        engine::Localization texts;
        texts.Load(std::filesystem::path(WAGTIDE_SOURCE_DIR) / "content/localization");
        ASSERT_TRUE(texts.SetLanguage(code));
        for (PopUpMessage message : kAllMessages) {
            const PopUpMessageContent content = ContentOf(message);
            EXPECT_TRUE(texts.HasTerm(content.titleTerm)) << code << " " << content.titleTerm;
            EXPECT_TRUE(texts.HasTerm(content.textTerm)) << code << " " << content.textTerm;
            EXPECT_FALSE(content.picture.empty());
        }
    }
    EXPECT_THROW(ContentOf(static_cast<PopUpMessage>(99)), std::out_of_range);
}

}  // namespace
