/*
 * Checks how a typed message becomes a form field and what the feedback panel shows after a send.
 * The panel tests build the scene objects by hand, wire them into the manager and drive a send
 * through the frame loop until the manager leaves its Sending state. The outcome is then read from
 * the manager's state and active objects, from the log and from the upload store of a real server
 * process. A server has to be started before its base URL can be used.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ServiceFixture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/InputField.h"
#include "engine/web/CurlWeb.h"
#include "game/catalogue/GameData.h"
#include "game/services/FeedBackManager.h"

namespace {

using servicestest::ServiceFixture;
using State = wagtide::FeedBackManager::State;

// The braces sit inside the JSON string, so the field is a string and not an object: `great game`
// becomes `"{great game}"`, 14 characters with quotes and braces.
TEST(FeedbackEventFieldTest, TheTypedTextArrivesAsOneEscapedJsonString) {
    struct Case {
        std::string typed;
        std::string field;
    };
    const Case cases[] = {
        {"great game", R"("{great game}")"},
        {R"(say "woof")", R"("{say \"woof\"}")"},
        {R"(C:\dog\bowl)", R"("{C:\\dog\\bowl}")"},
        {"two\nlines", R"("{two\nlines}")"},
        {"Grüße 🐶", "\"{Grüße 🐶}\""},
    };
    for (const Case& c : cases) {
        const std::string field = wagtide::FeedBackManager::EventFieldFor(c.typed);
        EXPECT_EQ(field, c.field) << c.typed;
        // Parsing the field back checks the escaping independently of the literals above.
        EXPECT_EQ(nlohmann::json::parse(field).get<std::string>(), "{" + c.typed + "}");
    }
}

class FeedBackManagerTest : public ServiceFixture {
  protected:
    FeedBackManagerTest() {
        gameData.jsonPlayerData = &save.GetJsonPlayerData();
        gameData.jsonPlayerDataManager = &save;
        engine::SceneObject* panel = engine::SceneObject::Create("FeedbackPanel");
        input = panel->CreateChild("Input");
        field = input->CreateChild("Field")->AddComponent<engine::InputField>();
        sent = panel->CreateChild("Sent");
        failed = panel->CreateChild("Failed");
        button = panel->CreateChild("Send");
        sending = panel->CreateChild("Sending");
        manager = panel->AddComponent<wagtide::FeedBackManager>();
        manager->gameData = &gameData;
        manager->web = &web;
        manager->random = &random;
        manager->inputText = field;
        manager->feedBackInput = input;
        manager->feedBackSent = sent;
        manager->feedBackFailed = failed;
        manager->feedBackButton = button;
        manager->feedBackSending = sending;
    }

    // The addresses and the text must be set before SendFeedback(). If the send ends at once, as
    // with an empty message, the wait returns without running a frame. A failed assertion here
    // leaves this helper but not the calling test.
    void Send(const std::string& base, const std::string& probe, const std::string& text) {
        manager->contentServerBaseAddress = base;
        manager->probeAddress = probe;
        field->SetText(text);
        manager->SendFeedback();
        ASSERT_TRUE(RunFrames(web, [&] { return manager->GetState() != State::Sending; }));
    }
    // What the player sees: input, button, thank-you, failure line.
    std::vector<bool> Shown() const {
        return {input->ActiveSelf(), button->ActiveSelf(), sent->ActiveSelf(),
                failed->ActiveSelf()};
    }

    // As a member of the derived class it is destroyed before the base's server_, so its
    // connections close while the server still runs.
    engine::CurlWeb web;
    wagtide::GameData gameData;
    engine::SceneObject* input = nullptr;
    engine::InputField* field = nullptr;
    engine::SceneObject* sent = nullptr;
    engine::SceneObject* failed = nullptr;
    engine::SceneObject* button = nullptr;
    engine::SceneObject* sending = nullptr;
    wagtide::FeedBackManager* manager = nullptr;
};

TEST_F(FeedBackManagerTest, ATakenMessageShowsTheThankYouAndIsStoredWithANewIdMadeFirst) {
    auto* server = StartServer();
    // An empty id counts as having none, so the send has to make one.
    save.GetJsonPlayerData().UserRecovery = "";
    engine::LogCapture log;
    Send(server->BaseUrl(), server->BaseUrl() + "probe", R"(love the "puppy" \o/)");

    EXPECT_EQ(manager->GetState(), State::Sent);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(log.Count("Form upload complete!"), 1);
    const std::string id = save.GetJsonPlayerData().UserRecovery.value_or("");
    ASSERT_FALSE(id.empty());
    // SavedRecord() parses the file on the device again, so an id held only in memory would not
    // pass.
    EXPECT_EQ(SavedRecord().UserRecovery, id) << "the id is saved before it is sent";
    const auto stored = StoredUploads();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].deviceId, "feedback: " + id);
    EXPECT_EQ(stored[0].event, R"("{love the \"puppy\" \\o/}")");
    EXPECT_TRUE(field->Text().empty()) << "a sent message clears the field";
}

TEST_F(FeedBackManagerTest, AFailedSendKeepsTheTextAndOffersTheButtonAgain) {
    // The message below is 53 bytes long, over the 48-byte limit before the form adds anything to
    // it.
    auto* server = StartServer({"--max-upload-bytes", "48", "--keep-alive-timeout", "1"});
    struct Case {
        const char* what;
        std::string base;
        std::string probe;
    };
    // The cases fail at successive stages: connecting, recognising the probe page, and posting.
    // The second and third start from the Failed state the one before left behind, so they also
    // cover sending again after a failure.
    const Case cases[] = {
        {"no connection", "http://127.0.0.1:9/", "http://127.0.0.1:9/probe"},
        {"foreign page", server->BaseUrl(),
         server->BaseUrl() + "wagtidejsons/1.1.1/list_last_updates.json"},
        {"error status", server->BaseUrl(), server->BaseUrl() + "probe"},
    };
    const std::string message = "The bone generator is too slow, please make it faster";
    for (const Case& c : cases) {
        engine::LogCapture log;
        Send(c.base, c.probe, message);
        EXPECT_EQ(manager->GetState(), State::Failed) << c.what;
        EXPECT_EQ(Shown(), (std::vector<bool>{true, true, false, true})) << c.what;
        EXPECT_EQ(field->Text(), message) << c.what;
        EXPECT_EQ(log.Count("Form upload complete!"), 0) << c.what;
    }
    EXPECT_TRUE(StoredUploads().empty());

    // The retry goes through once the server takes it.
    server_.reset();
    // The old server is stopped first because the assignment in StartServer() would build the new
    // one before destroying it, and both would use the same database file. That file was empty
    // after the failures, so the one upload found below is the retry.
    auto* open = StartServer();
    Send(open->BaseUrl(), open->BaseUrl() + "probe", field->Text());
    EXPECT_EQ(manager->GetState(), State::Sent);
    ASSERT_EQ(StoredUploads().size(), 1u);
    EXPECT_EQ(StoredUploads()[0].event, "\"{" + message + "}\"");
}

TEST_F(FeedBackManagerTest, AnEmptyMessageSendsNothing) {
    // Nothing is expected to answer at these addresses, so a send that was tried would end in
    // Failed rather than Editing.
    Send("http://127.0.0.1:9/", "http://127.0.0.1:9/probe", "");
    EXPECT_EQ(manager->GetState(), State::Editing);
    EXPECT_EQ(web.PendingCount(), 0u);
}

}  // namespace
