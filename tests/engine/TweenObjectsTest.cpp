#include <gtest/gtest.h>

#include "engine/core/Math.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace {

using engine::Ease;
using engine::SceneObject;
using engine::Vec2;

// Objects of a fresh scene, tweened on the process-wide manager.
class ObjectTweensTest : public ::testing::Test {
  protected:
    ObjectTweensTest() {
        engine::Scenes().Reset();
        engine::Tweens().KillAll();
        object = SceneObject::Create("item");
    }
    ~ObjectTweensTest() override {
        engine::Tweens().KillAll();
        engine::Scenes().Reset();
    }
    void Run(int frames, float dt = 0.1f) {
        for (int i = 0; i < frames; ++i) engine::Tweens().Update(dt);
    }

    SceneObject* object = nullptr;
};

TEST_F(ObjectTweensTest, ScaleMoveAndRotateReachTheirEnds) {
    object->SetPosition({10.0f, 10.0f});
    engine::DoScale(*object, 1.2f, 0.2f);
    engine::DoMove(*object, {100.0f, 50.0f}, 0.5f);
    engine::DoRotate(*object, 270.0f, 0.5f);  // the short way: -90
    Run(6);
    EXPECT_EQ(object->Scale(), (Vec2{1.2f, 1.2f}));
    EXPECT_NEAR(object->Position().x, 100.0f, 1e-3);
    EXPECT_NEAR(object->Position().y, 50.0f, 1e-3);
    EXPECT_FLOAT_EQ(object->Rotation(), -90.0f);
}

TEST_F(ObjectTweensTest, AJumpWithPositivePowerHopsUpOnScreen) {
    object->SetPosition({0.0f, 500.0f});
    engine::DoJump(*object, {100.0f, 500.0f}, 20.0f, 1, 1.0f).SetEase(Ease::Linear);
    Run(5);
    EXPECT_NEAR(object->Position().y, 480.0f, 1e-3);  // y grows down
    Run(5);
    EXPECT_NEAR(object->Position().x, 100.0f, 1e-3);
    EXPECT_NEAR(object->Position().y, 500.0f, 1e-3);
}

TEST_F(ObjectTweensTest, WidgetTweensFadeFillAndType) {
    auto* image = object->AddComponent<engine::Image>();
    auto* labelObject = SceneObject::Create("label");
    auto* label = labelObject->AddComponent<engine::Label>();
    image->SetFillAmount(0.0f);
    engine::DoFade(*object, 0.0f, 0.5f);
    engine::DoFillAmount(*image, 0.99f, 1.0f);
    engine::DoText(*label, "<b>99</b>", 0.3f);
    Run(11);
    EXPECT_FLOAT_EQ(image->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.99f);
    EXPECT_EQ(label->Text(), "<b>99</b>");
}

TEST_F(ObjectTweensTest, KillTweensEndsTheObjectsAndItsWidgetsTweens) {
    auto* image = object->AddComponent<engine::Image>();
    int completions = 0;
    engine::DoScale(*object, 2.0f, 1.0f).OnComplete([&] { ++completions; });
    engine::DoColor(*image, engine::Color::Hex(0xFF0000), 1.0f).OnComplete([&] { ++completions; });
    Run(2);
    EXPECT_EQ(engine::KillTweens(*object, true), 2);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(object->Scale(), (Vec2{2.0f, 2.0f}));
    EXPECT_EQ(image->GetColor(), engine::Color::Hex(0xFF0000));
    EXPECT_FALSE(engine::Tweens().IsTweening(object->Life()));
}

TEST_F(ObjectTweensTest, DestroyedObjectsAndRemovedWidgetsAreLeftAlone) {
    auto* image = object->AddComponent<engine::Image>();
    int completions = 0;
    engine::DoFade(*image, 0.0f, 1.0f).OnComplete([&] { ++completions; });
    engine::DoScale(*object, 2.0f, 1.0f).OnComplete([&] { ++completions; });
    Run(2);
    object->RemoveComponent(image);
    engine::Scenes().EndOfFrame();  // the image is freed here
    Run(10);
    EXPECT_EQ(completions, 1);  // the scale still finished

    auto* other = SceneObject::Create("other");
    engine::DoMove(*other, {5.0f, 5.0f}, 1.0f).OnComplete([&] { ++completions; });
    Run(2);
    other->Destroy();
    engine::Scenes().EndOfFrame();
    Run(10);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(engine::Tweens().ActiveCount(), 0u);
}

TEST_F(ObjectTweensTest, PunchAndShakeReturnToTheRestPosition) {
    object->SetLocalPosition({40.0f, 40.0f});
    engine::DoPunchPosition(*object, {10.0f, 0.0f}, 0.3f).SetEase(Ease::InOutQuad);
    Run(1);
    EXPECT_NE(object->LocalPosition(), (Vec2{40.0f, 40.0f}));
    Run(3);
    EXPECT_EQ(object->LocalPosition(), (Vec2{40.0f, 40.0f}));
    engine::DoShakePosition(*object, 0.3f, 1.0f, 10, 90.0f, true).SetEase(Ease::InOutQuad);
    Run(4);
    EXPECT_EQ(object->LocalPosition(), (Vec2{40.0f, 40.0f}));
}

}  // namespace
