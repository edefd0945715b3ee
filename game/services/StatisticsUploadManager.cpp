#include "game/services/StatisticsUploadManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/routine/Wait.h"
#include "engine/scene/SceneObject.h"
#include "engine/web/Web.h"
#include "game/save/JsonPlayerData.h"
#include "game/save/JsonPlayerDataManager.h"
#include "game/save/PlayerDataJson.h"
#include "game/services/InternetCheck.h"
#include "game/services/RecoveryId.h"

namespace wagtide {

void StatisticsUploadManager::UploadStats() {
    engine::Routines().Start(Object().Life(), UploadRoutine());
}

engine::Routine StatisticsUploadManager::UploadRoutine() {
    engine::Log::Info("upload stats 1");
    const InternetCheck check(links_.web, links_.probeAddress);
    const std::string page = check.GetHtmlFromUri(check.ProbeAddress());
    if (page.empty()) {
        engine::Log::Info("error uploading, no connection");
        co_return;
    }
    if (!InternetCheck::HasProbeMarker(page)) {
        engine::Log::Info("upload stats 2");
        co_return;
    }
    engine::Log::Info("upload stats 3");

    // The snapshot is taken before a missing recovery id is made: the first upload's event
    // lacks the id that its deviceId carries.
    const JsonPlayerData& record = links_.jsonPlayerDataManager.GetJsonPlayerData();
    engine::WebForm form;
    form.AddField(FormEndpoint::kEventField, PlayerDataToJson(record));
    const std::string recoveryId = EnsureRecoveryId(links_.jsonPlayerDataManager, links_.random);
    std::string deviceId = recoveryId + deviceTag;
    if (record.InAppPurchases && !record.InAppPurchases->empty()) deviceId += DeviceTag::kPurchased;
    form.AddField(FormEndpoint::kDeviceIdField, std::move(deviceId));

    auto request =
        links_.web.PostForm(FormEndpoint::Address(links_.contentServerBaseAddress), form);
    co_await engine::WaitFor(request);
    if (!request->Succeeded()) {
        engine::Log::Error(request->Error());
        co_return;
    }
    engine::Log::Info("Form upload complete!");
    co_await engine::NextFrame{};
}

}  // namespace wagtide
