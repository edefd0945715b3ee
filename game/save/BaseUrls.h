#pragma once

#include <string>

namespace wagtide {

// Names of the device and built-in content folders and files, and the content server's
// addresses. The server's base address is a build setting (an HTTPS address ending in "/").
class BaseUrls {
  public:
    static constexpr const char* kDefaultContentServerBaseAddress = "https://127.0.0.1:8443/";

    explicit BaseUrls(std::string contentServerBaseAddress = kDefaultContentServerBaseAddress);

    const std::string& ContentServerBaseAddress() const { return baseAddress_; }

    std::string resourcesFolderSubString = "JsonFiles";
    std::string jsonFolderFileName = "JsonFiles";
    std::string playerDataJsonFileName = "playerData";
    std::string wagtideLastUpdateJsonFileUrl;
    std::string wagtideLastUpdateJsonFileName = "list_last_updates";
    std::string mergeSettingsJsonFileUrl;
    std::string mergeSettingsJsonFileName = "list_merge_settings";
    std::string mergeItemsJsonFileUrl;
    std::string mergeItemsJsonListFileName = "list_merge_items";
    std::string mergeTreeJsonFileUrl;
    std::string mergeTreeJsonListFileName = "list_merge_tree";
    std::string wagtideJsonFileUrl;
    std::string wagtideJsonListFileName = "list_puppies";
    std::string storeJsonFileUrl;
    std::string storeJsonListFileName = "list_store";
    std::string mapJsonFileUrl;
    std::string mapJsonListFileName = "list_map";

  private:
    std::string baseAddress_;
};

}  // namespace wagtide
