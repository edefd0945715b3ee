#include "server/ops/OpsFacts.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace wagtide::server {
namespace {

using nlohmann::json;

constexpr std::string_view kFeedbackPrefix = "feedback: ";
constexpr std::size_t kLongestDevice = 64;

std::string Trim(std::string_view text) {
    std::size_t start = text.find_first_not_of(" \t\r\n");
    if (start == std::string_view::npos) return {};
    std::size_t end = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(start, std::min(end - start + 1, kLongestDevice)));
}

template <typename T>
T Number(const json& object, const char* name, T fallback = 0) {
    auto it = object.find(name);
    if (it == object.end() || !it->is_number()) return fallback;
    double value = it->get<double>();
    if (!std::isfinite(value)) return fallback;
    return static_cast<T>(std::clamp(value, -9.0e15, 9.0e15));
}

bool Flag(const json& object, const char* name) {
    auto it = object.find(name);
    return it != object.end() && it->is_boolean() && it->get<bool>();
}

const json* List(const json& object, const char* name) {
    auto it = object.find(name);
    return it != object.end() && it->is_array() ? &*it : nullptr;
}

void ReadSave(const json& save, UploadFacts& facts) {
    facts.level = std::clamp(Number<int>(save, "playerCurrentLevel"), 0, 10000);
    facts.coins = Number<std::int64_t>(save, "playerCurrentCoins");
    facts.gems = Number<std::int64_t>(save, "playerCurrentGems");
    if (const json* steps = List(save, "tutorialStepsCompleted"))
        for (const json& step : *steps) {
            if (facts.tutorialSteps.size() >= 100) break;
            facts.tutorialSteps.push_back(step.is_boolean() && step.get<bool>());
        }
    if (const json* areas = List(save, "playerMapAreas")) {
        int areaIndex = 0;
        for (const json& area : *areas) {
            if (!area.is_object() || areaIndex >= 100) break;
            if (Flag(area, "mapUnlocked")) ++facts.areasOpen;
            if (const json* nodes = List(area, "mapAreaNodes")) {
                int nodeIndex = 0;
                for (const json& node : *nodes) {
                    if (nodeIndex >= 1000) break;
                    if (node.is_object() && Flag(node, "nodeCompleted"))
                        facts.nodesRestored.push_back(areaIndex * 1000 + nodeIndex);
                    ++nodeIndex;
                }
            }
            ++areaIndex;
        }
    }
    if (const json* puppies = List(save, "playerPuppies");
        puppies && !puppies->empty() && puppies->front().is_object())
        facts.hearts = std::max(0, Number<int>(puppies->front(), "puppyHeart"));
    double seconds = 0;
    if (const json* days = List(save, "dailySessions"))
        for (const json& day : *days)
            if (day.is_object())
                if (const json* lengths = List(day, "SessionLength"))
                    for (const json& length : *lengths)
                        if (length.is_number() && length.get<double>() > 0)
                            seconds += std::min(length.get<double>(), 86400.0);
    facts.playMinutes = seconds / 60.0;
    if (const json* purchases = List(save, "inAppPurchases"))
        for (const json& purchase : *purchases)
            if (purchase.is_object())
                facts.purchaseTimes.push_back(Number<std::int64_t>(purchase, "eventDate"));
    facts.shopReset = Number<std::int64_t>(save, "lastShopReset");
    int ads = std::max(0, Number<int>(save, "totalShopAdsEnergyClaim"));
    if (const json* offers = List(save, "dailyShopOffers"))
        for (const json& offer : *offers)
            if (offer.is_object() && Number<int>(offer, "shopOfferType", -1) == 1)
                ads += std::max(0, Number<int>(offer, "totalPurchased"));
    facts.adsToday = std::min(ads, 100000);
}

}  // namespace

UploadFacts ReadUploadFacts(const Upload& upload) {
    UploadFacts facts;
    facts.day = DayOf(upload.receivedAtMs);
    const std::string_view tag = upload.deviceId;
    if (tag.substr(0, kFeedbackPrefix.size()) == kFeedbackPrefix) {
        facts.kind = UploadFacts::Kind::Feedback;
        facts.device = Trim(tag.substr(kFeedbackPrefix.size()));
        // The message arrives as one JSON string holding "{" + message + "}".
        json value = json::parse(upload.event, nullptr, false);
        std::string message = value.is_string() ? value.get<std::string>() : upload.event;
        if (message.size() >= 2 && message.front() == '{' && message.back() == '}')
            message = message.substr(1, message.size() - 2);
        facts.message = message.substr(0, 4000);
        return facts;
    }
    json save = json::parse(upload.event, nullptr, false);
    if (!save.is_object()) return facts;
    facts.kind = UploadFacts::Kind::Statistics;
    // The tag is the recovery id followed by the platform's " _Android_ " and the like.
    std::size_t end = tag.find(" _");
    facts.device = Trim(tag.substr(0, end));
    if (facts.device.empty())
        if (auto it = save.find("userRecovery"); it != save.end() && it->is_string())
            facts.device = Trim(it->get<std::string>());
    ReadSave(save, facts);
    return facts;
}

int ValueBucket(double value) {
    if (!(value >= 1)) return 0;
    return std::min(400, 1 + static_cast<int>(std::floor(4 * std::log2(value))));
}

double BucketValue(int bucket) {
    if (bucket <= 0) return 0;
    return std::pow(2.0, (bucket - 0.5) / 4.0);
}

std::string ShortDevice(const std::string& device) {
    // Whole UTF-8 characters: a continuation byte never starts the cut.
    std::size_t cut = 0, characters = 0;
    while (cut < device.size() && characters < 4) {
        ++cut;
        while (cut < device.size() && (static_cast<unsigned char>(device[cut]) & 0xC0) == 0x80)
            ++cut;
        ++characters;
    }
    return cut < device.size() ? device.substr(0, cut) + "…" : device;
}

}  // namespace wagtide::server
