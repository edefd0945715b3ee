#include <gtest/gtest.h>

#include "board/BoardFixture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

namespace wagtide::testing {
namespace {

class FlyingImagesTest : public BoardFixture {
  protected:
    void SetUp() override {
        BoardFixture::SetUp();
        animations->animationObjectParent = canvas->CreateChild("Flying");
        animations->animationPrefab = [](engine::SceneObject* parent) {
            engine::SceneObject* object = parent->CreateChild("FlyingImage");
            object->SetSize({100.0f, 100.0f});
            return object->AddComponent<engine::Image>();
        };
        animations->random = &random;
        LoadBoard({});
    }
    int InUse() const {
        int n = 0;
        for (const AnimationOption& option : animations->animationOptions)
            n += option.InUse ? 1 : 0;
        return n;
    }
};

TEST_F(FlyingImagesTest, ImagesFlyToTheirEndAndReturnToThePool) {
    animations->PlayAnimation("item_3", 1, {100, 100}, {900, 200}, 0.5f);
    host->RunFor(0.2);
    animations->PlayAnimation("item_4", 1, {100, 100}, {900, 200}, 0.5f);
    ASSERT_EQ(animations->animationOptions.size(), 2u);
    EXPECT_EQ(InUse(), 2);
    engine::Image* first = animations->animationOptions[0].image;
    EXPECT_TRUE(first->Object().ActiveSelf());
    EXPECT_EQ(first->Picture(), "item_3");

    host->RunFor(0.7);
    EXPECT_EQ(InUse(), 0);
    EXPECT_FALSE(first->Object().ActiveSelf());

    animations->PlayAnimation("item_5", 1, {0, 0}, {500, 500}, 0.5f);
    EXPECT_EQ(animations->animationOptions.size(), 2u) << "the first free entry is reused";
    EXPECT_TRUE(animations->animationOptions[0].InUse);
    EXPECT_EQ(first->Picture(), "item_5");
    host->RunFor(0.6);
    EXPECT_NEAR(first->Object().Position().x, 500.0f, 0.5f);
    EXPECT_NEAR(first->Object().Position().y, 500.0f, 0.5f);
}

TEST_F(FlyingImagesTest, SeveralImagesTakeSeveralEntries) {
    animations->PlayAnimation("item_1", 3, {0, 0}, {500, 500}, 1.5f);
    EXPECT_EQ(animations->animationOptions.size(), 3u);
    EXPECT_EQ(InUse(), 3);
    host->RunFor(1.6);
    EXPECT_EQ(InUse(), 0);
}

}  // namespace
}  // namespace wagtide::testing
