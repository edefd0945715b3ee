#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "SdlTestDisplay.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/InputField.h"

namespace {

using namespace engine;
namespace fs = std::filesystem;

// Real SDL events pushed into the queue of a real window.
class BackendInputTest : public sdltest::SdlDisplayTest {
  protected:
    void SetUp() override {
        SdlDisplayTest::SetUp();
        if (IsSkipped()) return;
        std::vector<InputEvent> startup;
        backend->PollEvents(startup);  // the window's own first events
    }
    static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    static SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT,
                           Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.button = button;
        e.button.which = which;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    static SDL_Event Window(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        return e;
    }
    std::vector<InputEvent> Poll() {
        std::vector<InputEvent> out;
        backend->PollEvents(out);
        return out;
    }
};

TEST_F(BackendInputTest, MouseIsTheFirstPointerAndTouchesGetTheirOwn) {
    Push(Mouse(SDL_MOUSEBUTTONDOWN, 100, 200));
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 120;
    move.motion.y = 230;
    Push(move);
    Push(Mouse(SDL_MOUSEBUTTONUP, 120, 230));
    Push(Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT));                    // not a touch
    Push(Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));  // SDL's copy
    auto events = Poll();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].type, InputType::PointerDown);
    EXPECT_EQ(events[0].pointerId, 0);
    EXPECT_EQ(events[0].position, (Vec2{100, 200}));
    EXPECT_EQ(events[1].type, InputType::PointerMove);
    EXPECT_EQ(events[1].position, (Vec2{120, 230}));
    EXPECT_EQ(events[2].type, InputType::PointerUp);

    Push(Finger(SDL_FINGERDOWN, 71, 0.5f, 0.25f));
    Push(Finger(SDL_FINGERDOWN, 72, 0.1f, 0.1f));
    Push(Finger(SDL_FINGERUP, 71, 0.5f, 0.25f));
    Push(Finger(SDL_FINGERDOWN, 73, 0.9f, 0.9f));
    Push(Finger(SDL_FINGERMOTION, 99, 0.2f, 0.2f));  // never went down
    events = Poll();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].pointerId, 0);
    EXPECT_EQ(events[0].position, (Vec2{270, 240})) << "touch positions are in drawable pixels";
    EXPECT_EQ(events[1].pointerId, 1);
    EXPECT_EQ(events[2].type, InputType::PointerUp);
    EXPECT_EQ(events[2].pointerId, 0);
    EXPECT_EQ(events[3].pointerId, 0) << "a new finger takes the freed slot";
}

TEST_F(BackendInputTest, GoingToTheBackgroundPausesOnceAndComingBackResumesOnce) {
    Push(Window(SDL_WINDOWEVENT_FOCUS_LOST));  // focus alone changes nothing
    Push(Window(SDL_WINDOWEVENT_MINIMIZED));
    Push(Window(SDL_WINDOWEVENT_HIDDEN));
    SDL_Event background{};
    background.type = SDL_APP_WILLENTERBACKGROUND;
    Push(background);
    Push(Window(SDL_WINDOWEVENT_RESTORED));
    Push(Window(SDL_WINDOWEVENT_SHOWN));
    auto events = Poll();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].type, InputType::AppPause);
    EXPECT_EQ(events[1].type, InputType::AppResume);
}

TEST_F(BackendInputTest, WheelTextKeysAndQuit) {
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = 1.5f;
    wheel.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    Push(wheel);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::strcpy(text.text.text, "Bä");
    Push(text);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_AC_BACK;
    Push(key);
    key.key.keysym.sym = SDLK_q;  // not a key the game reads
    Push(key);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    auto events = Poll();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].type, InputType::Wheel);
    EXPECT_EQ(events[0].wheel.y, 1.5f);
    EXPECT_EQ(events[1].text, "Bä");
    EXPECT_EQ(events[2].key, Key::Escape) << "the phone's back key";
    EXPECT_EQ(events[3].type, InputType::Quit);
}

TEST_F(BackendInputTest, TypedTextIsOnWhileAnInputFieldHasTheFocus) {
    Poll();
    EXPECT_FALSE(SDL_IsTextInputActive());
    SceneObject* object = SceneObject::Create("Name");
    auto* field = object->AddComponent<InputField>();
    field->Focus();
    ASSERT_TRUE(field->IsFocused());
    Poll();
    EXPECT_TRUE(SDL_IsTextInputActive());
    field->Unfocus();
    Poll();
    EXPECT_FALSE(SDL_IsTextInputActive());
    Scenes().Reset();
}

TEST_F(BackendInputTest, F12WritesAScreenshot) {
    const fs::path keys = OutputPath("keys").parent_path() / "keys";
    fs::remove_all(keys);
    DrawList frame;
    frame.clearColor = Color::Hex(0x88CC88);
    backend->Present(frame);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_F12;
    Push(key);
    auto events = Poll();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].key, Key::Screenshot);
    std::vector<fs::path> written;
    for (const auto& entry : fs::directory_iterator(keys)) written.push_back(entry.path());
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].extension(), ".png");
    EXPECT_TRUE(sdltest::Near(ReadPng(written[0]).At(3, 3), Color::Hex(0x88CC88), 2));
}

TEST_F(BackendInputTest, FramesDrawnStraightToTheWindowAreNotWrittenButF12WritesTheNextOne) {
    const fs::path keys = OutputPath("keys").parent_path() / "keys-straight";
    fs::remove_all(keys);
    SdlSettings settings;
    settings.assetsDir = assets;
    settings.vsync = false;
    settings.screenshotDir = keys;
    settings.framesToPng = false;
    backend.reset();
    backend = SdlBackend::Create(settings);
    ASSERT_TRUE(backend);
    std::vector<InputEvent> startup;
    backend->PollEvents(startup);
    LogCapture log;
    DrawList frame;
    frame.clearColor = Color::Hex(0x88CC88);
    backend->Present(frame);
    EXPECT_FALSE(backend->SaveScreenshot(OutputPath("straight")));
    EXPECT_TRUE(log.ContainsError("frames are not kept for PNG"));

    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_F12;
    Push(key);
    auto events = Poll();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].key, Key::Screenshot);
    EXPECT_FALSE(fs::exists(keys)) << "nothing is written before the next frame";
    frame.clearColor = Color::Hex(0x3366CC);
    backend->Present(frame);
    backend->Present(frame);
    std::vector<fs::path> written;
    for (const auto& entry : fs::directory_iterator(keys)) written.push_back(entry.path());
    ASSERT_EQ(written.size(), 1u) << "the key writes one frame";
    EXPECT_TRUE(sdltest::Near(ReadPng(written[0]).At(3, 3), Color::Hex(0x3366CC), 2));
}

}  // namespace
