// Desktop notifications through libnotify. The library is opened on first use, and only when a
// session bus is there to carry the notification, so runs without a desktop (tests, servers,
// scripted runs) never load it.

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/services/DesktopNotifications.h"

namespace engine {
namespace {

// The few entry points used, by their C signatures (gboolean is an int).
using NotifyInit = int (*)(const char* appName);
using NotificationNew = void* (*)(const char* summary, const char* body, const char* icon);
using NotificationShow = int (*)(void* notification, void** error);
using ObjectUnref = void (*)(void* object);
using ErrorFree = void (*)(void* error);

// The pointers may be partly filled after a failed start, so loaded is what tells whether they can
// be used.
struct Libnotify {
    bool loaded = false;
    NotificationNew create = nullptr;
    NotificationShow show = nullptr;
    ObjectUnref unref = nullptr;
    ErrorFree freeError = nullptr;
};

// Looks only for signs of a bus, without connecting: first an explicit address, then a socket
// named bus in the runtime folder, for example /run/user/1000/bus.
bool SessionBusReachable() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address != nullptr && *address != '\0') return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    // Passing an error code makes a failed lookup count as absent instead of throwing.
    std::error_code error;
    return runtime != nullptr && *runtime != '\0' &&
           std::filesystem::exists(std::filesystem::path(runtime) / "bus", error);
}

// Opens the library once; what it returns stays for the process.
const Libnotify* OpenLibnotify(const std::string& appName) {
    static Libnotify library;
    // Both statics outlive the call, so only the first caller's appName reaches the library.
    static bool tried = false;
    if (tried) return library.loaded ? &library : nullptr;
    // Set before any attempt, so a failure is remembered and neither retried nor logged again.
    tried = true;
    if (!SessionBusReachable()) {
        Log::Info("no session bus; reminders are written to the log");
        return nullptr;
    }
    // RTLD_NOW makes unresolved functions fail here rather than at a later call. The handle is not
    // closed after success because the stored pointers lead into the library.
    void* handle = dlopen("libnotify.so.4", RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        Log::Info("libnotify is not installed; reminders are written to the log");
        return nullptr;
    }
    auto init = reinterpret_cast<NotifyInit>(dlsym(handle, "notify_init"));
    library.create = reinterpret_cast<NotificationNew>(dlsym(handle, "notify_notification_new"));
    library.show = reinterpret_cast<NotificationShow>(dlsym(handle, "notify_notification_show"));
    // The GLib functions are found through the same handle because dlsym also searches the
    // library's dependencies.
    library.unref = reinterpret_cast<ObjectUnref>(dlsym(handle, "g_object_unref"));
    library.freeError = reinterpret_cast<ErrorFree>(dlsym(handle, "g_error_free"));
    // The init call stands last so that short-circuiting runs it only once every entry point is
    // present.
    if (init == nullptr || library.create == nullptr || library.show == nullptr ||
        library.unref == nullptr || library.freeError == nullptr || init(appName.c_str()) == 0) {
        Log::Error("libnotify could not be started; reminders are written to the log");
        return nullptr;
    }
    library.loaded = true;
    return &library;
}

}  // namespace

bool ShowDesktopNotification(const Notification& notification, const std::string& appName) {
    const Libnotify* library = OpenLibnotify(appName);
    if (library == nullptr) return false;
    void* shown =
        library->create(notification.title.c_str(), notification.text.c_str(),
                        notification.largeIcon.empty() ? nullptr : notification.largeIcon.c_str());
    if (shown == nullptr) return false;
    void* error = nullptr;
    const bool ok = library->show(shown, &error) != 0;
    library->unref(shown);
    if (error != nullptr) library->freeError(error);
    if (!ok) Log::Error("the desktop did not take the reminder \"" + notification.title + "\"");
    return ok;
}

}  // namespace engine
