/*
 * Checks how JSON content moves between the built-in resources, the device folder and the game,
 * and how its download addresses are built. Text is made compact without reordering; the writer
 * stores that compact text and keeps the copy before it; the reader prefers the device copy and
 * otherwise takes the built-in one, writing it to the device on the way. The device tests share
 * one fixture with temporary folders, a file layer, a writer, a reader that uses that writer, and
 * a log capture for the failure cases.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "SaveTestSupport.h"
#include "engine/core/Log.h"
#include "game/save/BaseUrls.h"
#include "game/save/CompactJsonText.h"
#include "game/save/JsonStringFromFile.h"
#include "game/save/JsonStringToFile.h"

namespace {

using namespace wagtide;
namespace fs = std::filesystem;

// The device writer's one-pass compact copy is the text the ordered document would write: the
// members in their order, numbers and texts written the same way.
TEST(CompactJsonTextTest, WritesWhatTheOrderedDocumentWrites) {
    std::vector<std::string> texts = {
        R"({ "b" : 1, "a" : [ 1.5, -2, 1e3, 18446744073709551615, true, null, {} , [] ],
             "t" : "caf\u00e9 \"q\" \\ \n", "e" : { "z" : { } } })",
        "{}",
    };
    // The content files in the source tree join the hand-made texts, so a new content file is
    // covered as soon as it is added. A file that cannot be read ends the test at value() instead
    // of being skipped.
    const fs::path content = fs::path(WAGTIDE_SOURCE_DIR) / "content" / "JsonFiles";
    for (const auto& entry : fs::directory_iterator(content))
        texts.push_back(engine::Files::ReadText(entry.path()).value());
    for (const std::string& text : texts) {
        const auto compact = wagtide::CompactJsonObject(text);
        ASSERT_TRUE(compact) << text.substr(0, 60);
        // ordered_json keeps members as they were read, so "b" must stay before "a" in the first
        // text; plain nlohmann::json would sort them. Only 60 characters of a failing text are
        // shown, to keep the message short.
        EXPECT_EQ(*compact, nlohmann::ordered_json::parse(text).dump()) << text.substr(0, 60);
    }
    // The last entry is two whole objects in a row: text after a complete object is refused too,
    // not dropped.
    for (const char* notAnObject : {"[1]", "3", "\"x\"", "", "{\"a\":", "{} {}"}) {
        std::string problem;
        EXPECT_FALSE(wagtide::CompactJsonObject(notAnObject, &problem)) << notAnObject;
        EXPECT_FALSE(problem.empty()) << notAnObject;
    }
}

TEST(BaseUrlsTest, AddressesJoinTheBaseAddressAndTheContentPath) {
    const BaseUrls urls("https://content.example.org/");
    const std::string root = "https://content.example.org/wagtidejsons/1.1.1/";
    const std::pair<const std::string*, std::string> expected[] = {
        {&urls.wagtideLastUpdateJsonFileUrl, root + "list_last_updates.json"},
        {&urls.mergeSettingsJsonFileUrl, root + "list_merge_settings.json"},
        {&urls.mergeItemsJsonFileUrl, root + "list_merge_items.json"},
        {&urls.mergeTreeJsonFileUrl, root + "list_merge_tree.json"},
        {&urls.wagtideJsonFileUrl, root + "list_puppies.json"},
        {&urls.storeJsonFileUrl, root + "list_store.json"},
        {&urls.mapJsonFileUrl, root + "list_map.json"},
    };
    for (const auto& [url, want] : expected) EXPECT_EQ(*url, want);
    EXPECT_EQ(urls.playerDataJsonFileName, "playerData");
    EXPECT_EQ(urls.jsonFolderFileName, "JsonFiles");
    EXPECT_EQ(urls.resourcesFolderSubString, "JsonFiles");
    EXPECT_EQ(urls.mapJsonListFileName, "list_map");
    // A base address set without its closing slash still makes valid addresses.
    EXPECT_EQ(BaseUrls("https://h:8443").mapJsonFileUrl,
              "https://h:8443/wagtidejsons/1.1.1/list_map.json");
}

class DeviceFilesTest : public ::testing::Test {
  protected:
    // Declaration order matters: files takes its paths from folders, writer takes files, and
    // reader takes both. Members are built from top to bottom and destroyed in reverse, so none
    // outlives what it was made from.
    savetest::TempFolders folders;
    engine::Files files{folders.Persistent(), folders.Resources()};
    JsonStringToFile writer{files};
    JsonStringFromFile reader{files, writer};
    engine::LogCapture log;
};

TEST_F(DeviceFilesTest, FirstReadCopiesTheBuiltInCopyToTheDeviceSecondReadsTheDeviceCopy) {
    folders.WriteFile(folders.Resources() / "JsonFiles" / "list_map.json",
                      "{\n  \"jsonID\": \"map\",\n  \"a\": [1, 2]\n}\n");
    const JsonText first = reader.ReadJsonFile("list_map", "JsonFiles", "JsonFiles");
    EXPECT_EQ(first.source, JsonTextSource::BuiltInCopy);
    // The device name has no .json ending, and the copy is compact: the line breaks and spaces of
    // the built-in file are gone.
    EXPECT_EQ(folders.ReadFile(folders.JsonFiles() / "list_map").value_or(""),
              R"({"jsonID":"map","a":[1,2]})");
    // The device copy now wins over a changed built-in copy.
    folders.WriteFile(folders.Resources() / "JsonFiles" / "list_map.json", R"({"jsonID":"new"})");
    const JsonText second = reader.ReadJsonFile("list_map", "JsonFiles", "JsonFiles");
    EXPECT_EQ(second.source, JsonTextSource::DeviceCopy);
    EXPECT_EQ(second.text, R"({"jsonID":"map","a":[1,2]})");
    EXPECT_EQ(reader.GetJsonFileString("list_map", "JsonFiles", "JsonFiles"), second.text);
}

TEST_F(DeviceFilesTest, NoDeviceCopyAndNoBuiltInCopyGiveEmptyText) {
    const JsonText read = reader.ReadJsonFile("list_store", "JsonFiles", "JsonFiles");
    EXPECT_EQ(read.text, "");
    EXPECT_EQ(read.source, JsonTextSource::None);
    EXPECT_FALSE(fs::exists(folders.JsonFiles() / "list_store"));
}

TEST_F(DeviceFilesTest, WriterStoresTheObjectCompactInItsOrderAndKeepsThePreviousCopy) {
    ASSERT_TRUE(writer.WriteToLocalJsonFile(
        "  {\"z\": 1,\n \"a\": {\"y\": \"\xC3\xA9\", \"b\": 0.4}}\n", "JsonFiles", "list_store"));
    const std::string first = R"({"z":1,"a":{"y":"é","b":0.4}})";
    EXPECT_EQ(folders.ReadFile(folders.JsonFiles() / "list_store").value_or(""), first);
    ASSERT_TRUE(writer.WriteToLocalJsonFile(R"({"z":2})", "JsonFiles", "list_store"));
    EXPECT_EQ(folders.ReadFile(folders.JsonFiles() / "list_store").value_or(""), R"({"z":2})");
    EXPECT_EQ(folders.ReadFile(folders.JsonFiles() / "list_store.bak").value_or(""), first);
    // The exact list of names also shows that a write leaves no extra working file behind.
    EXPECT_EQ(folders.DeviceFileNames(),
              (std::vector<std::string>{"list_store", "list_store.bak"}));
}

TEST_F(DeviceFilesTest, TextThatIsNotAJsonObjectIsRefusedAndTheFileStays) {
    ASSERT_TRUE(writer.WriteToLocalJsonFile(R"({"kept":true})", "JsonFiles", "list_map"));
    for (const char* bad :
         {"", "   ", "<html>502 Bad Gateway</html>", "[1,2]", "\"text\"", "{\"cut\": [1, 2"}) {
        // Cleared for each text, so the error found below belongs to this refusal and not to an
        // earlier one.
        log.Clear();
        EXPECT_FALSE(writer.WriteToLocalJsonFile(bad, "JsonFiles", "list_map")) << bad;
        EXPECT_TRUE(log.ContainsError("not written")) << bad;
        EXPECT_EQ(folders.ReadFile(folders.JsonFiles() / "list_map").value_or(""),
                  R"({"kept":true})");
    }
}

TEST_F(DeviceFilesTest, FailedWriteIsLoggedAndReportedFalse) {
    // The device folder cannot be made: a plain file stands where it should be.
    folders.WriteFile(folders.JsonFiles(), "not a folder");
    EXPECT_FALSE(writer.WriteToLocalJsonFile(R"({"a":1})", "JsonFiles", "playerData"));
    EXPECT_TRUE(log.ContainsError("JsonFiles"));
}

}  // namespace
