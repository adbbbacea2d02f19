/*
 * Keeps credentials in the desktop's Secret Service through libsecret's asynchronous calls. Each
 * operation allocates a PendingCall, takes its task, starts the bus call and awaits the task.
 * While calls are pending, a shared GLibPump dispatches GLib events from the frame loop. The reply
 * reaches OnReply, which turns it into a value through Finish, deletes the call and posts the
 * completion to the loop.
 */
#include "platform/secrets/SecretServiceBackend.h"

#include <libsecret/secret.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "platform/core/PlatformLog.h"
#include "platform/loop/PlayerLoop.h"
#include "platform/task/TaskCompletionSource.h"

namespace VMR::Platform {

namespace {

constexpr const char* LOG = "Secrets | ";
constexpr const char* NAME_ATTRIBUTE = "name";

// The static keeps the schema at one address for the whole run, so calls still in flight can refer
// to it. The zeroed value also ends the attribute list, since libsecret stops at the first
// attribute without a name.
const SecretSchema* Schema() {
    static const SecretSchema schema = [] {
        SecretSchema value{};
        value.name = "org.vmr.Client.Credential";
        value.flags = SECRET_SCHEMA_NONE;
        value.attributes[0].name = NAME_ATTRIBUTE;
        value.attributes[0].type = SECRET_SCHEMA_ATTRIBUTE_STRING;
        return value;
    }();
    return &schema;
}

// Runs the default GLib context a little every frame while a bus call is pending, so replies arrive on
// the loop's thread without a wait.
class GLibPump {
public:
    // Counts pending calls and hooks the loop only for the first. With two overlapping calls the
    // count goes 0, 1, 2 and back to 0; the hook is added at the first step and removed at the
    // last.
    static void Acquire() {
        auto& pump = Instance();
        if (pump._users++ == 0) {
            auto& loop = PlayerLoop::Current();
            pump._loop = &loop;
            pump._hook = loop.AddHook(LoopStage::Update, PlayerLoop::ComponentOrder, [] {
                // FALSE makes each iteration return at once when nothing is ready, which also ends
                // the loop. The limit of 32 keeps a burst of events from holding up the frame.
                for (int i = 0; i < 32 && g_main_context_iteration(nullptr, FALSE); ++i) {
                }
            });
        }
    }
    static void ReleaseOne() {
        auto& pump = Instance();
        // The hook is removed only when the loop it was added to is still the current one;
        // otherwise the stored pointer is not dereferenced.
        if (pump._users > 0 && --pump._users == 0 && pump._loop && PlayerLoop::TryCurrent() == pump._loop) {
            pump._loop->RemoveHook(pump._hook);
            pump._loop = nullptr;
        }
    }

private:
    static GLibPump& Instance() {
        static GLibPump pump;
        return pump;
    }
    int _users = 0;
    PlayerLoop* _loop = nullptr;
    PlayerLoop::HookId _hook = 0;
};

// One pending bus call: finishes its task from the reply, on the next continuation pass of the loop.
template <class T>
struct PendingCall {
    TaskCompletionSource<T> Source;
    // Set before the bus call starts. It must consume the reply with the matching libsecret finish
    // function and free any error it receives.
    std::function<T(GObject*, GAsyncResult*)> Finish;

    // The pump is held for exactly the lifetime of this object, so a call that is never deleted
    // would keep the hook installed.
    PendingCall() { GLibPump::Acquire(); }
    ~PendingCall() { GLibPump::ReleaseOne(); }

    // Owns the call passed as data and deletes it, so each PendingCall must come from new and be
    // handed to one bus call only. As this runs inside the pump's hook, deleting the last call
    // removes that hook while it is still executing.
    static void OnReply(GObject* object, GAsyncResult* result, gpointer data) {
        auto* call = static_cast<PendingCall*>(data);
        T value = call->Finish(object, result);
        // Copied out because the delete below destroys the member.
        auto source = call->Source;
        delete call;
        if (auto* loop = PlayerLoop::TryCurrent()) {
            // Completing from a posted step keeps code that awaits the task from running inside
            // the GLib callback.
            loop->Post(LoopStage::Update, [source, value = std::move(value)]() mutable {
                source.TrySetResult(std::move(value));
            });
        }
    }
};

// Takes ownership of the error and frees it, so callers must not use it afterwards. A null error
// is logged as "unknown".
void LogError(const char* what, GError* error) {
    PlatformLog::Error(std::string(LOG) + what + ": " + (error && error->message ? error->message : "unknown"));
    if (error) g_error_free(error);
}

// The table owns copies of both strings and frees them with its last reference, which the caller
// must release.
GHashTable* NameAttributes(const std::string& name) {
    GHashTable* attributes = g_hash_table_new_full(g_str_hash, g_str_equal, g_free, g_free);
    g_hash_table_insert(attributes, g_strdup(NAME_ATTRIBUTE), g_strdup(name.c_str()));
    return attributes;
}

}  // namespace

// Owns one reference to the service. The type is completed here, which keeps libsecret out of the
// header and is why the backend's destructor is defined in this file.
struct SecretServiceBackend::Connection {
    SecretService* Service = nullptr;
    ~Connection() {
        if (Service) g_object_unref(Service);
    }
};

SecretServiceBackend::SecretServiceBackend(std::unique_ptr<Connection> connection)
    : _connection(std::move(connection)) {}

SecretServiceBackend::~SecretServiceBackend() = default;

// An empty variable counts as unset. With XDG_RUNTIME_DIR at /run/user/1000 the socket looked for
// is /run/user/1000/bus. This checks configuration only; whether a service answers is left to
// ConnectAsync.
bool SecretServiceBackend::HasSessionBus() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address && *address) return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime) return false;
    std::error_code error;
    return std::filesystem::is_socket(std::filesystem::path(runtime) / "bus", error);
}

Task<std::unique_ptr<SecretServiceBackend>> SecretServiceBackend::ConnectAsync() {
    if (!HasSessionBus()) co_return nullptr;
    auto* call = new PendingCall<SecretService*>();
    call->Finish = [](GObject*, GAsyncResult* result) -> SecretService* {
        GError* error = nullptr;
        SecretService* service = secret_service_get_finish(result, &error);
        if (!service) {
            LogError("No Secret Service answered on the session bus", error);
            return nullptr;
        }
        return service;
    };
    // Taken before the bus call starts, because from then on the call belongs to OnReply and may
    // no longer be touched after the await.
    auto task = call->Source.GetTask();
    // Opening a session makes the service answer, rather than only resolving a name on the bus.
    secret_service_get(SECRET_SERVICE_OPEN_SESSION, nullptr, &PendingCall<SecretService*>::OnReply, call);
    SecretService* service = co_await task;
    if (!service) co_return nullptr;
    auto connection = std::make_unique<Connection>();
    // The finish function returned a reference of our own, which Connection releases.
    connection->Service = service;
    // The constructor is private, so make_unique cannot be used.
    co_return std::unique_ptr<SecretServiceBackend>(new SecretServiceBackend(std::move(connection)));
}

Task<std::optional<ISecretBackend::Entries>> SecretServiceBackend::LoadAllAsync() {
    using Result = std::optional<Entries>;
    auto* call = new PendingCall<Result>();
    call->Finish = [](GObject* object, GAsyncResult* result) -> Result {
        GError* error = nullptr;
        GList* items = secret_service_search_finish(SECRET_SERVICE(object), result, &error);
        // The error decides, not the list: a null list without an error means nothing is stored
        // and gives an empty map, while a failure gives no value.
        if (error) {
            LogError("Failed to read the stored credentials", error);
            return std::nullopt;
        }
        Entries entries;
        for (GList* node = items; node; node = node->next) {
            auto* item = SECRET_ITEM(node->data);
            GHashTable* attributes = secret_item_get_attributes(item);
            const auto* name = static_cast<const char*>(g_hash_table_lookup(attributes, NAME_ATTRIBUTE));
            SecretValue* secret = secret_item_get_secret(item);
            // Items without a name, a loaded secret or readable text are skipped instead of
            // failing the whole load. If two items share a name, emplace keeps the first.
            if (name && secret) {
                const gchar* text = secret_value_get_text(secret);
                // The text belongs to the secret, so it is copied into the map before the unref
                // below.
                if (text) entries.emplace(name, text);
            }
            if (secret) secret_value_unref(secret);
            g_hash_table_unref(attributes);
        }
        g_list_free_full(items, g_object_unref);
        return entries;
    };
    auto task = call->Source.GetTask();
    // An empty table adds no condition beyond the schema, so every item stored under it matches.
    // Without SECRET_SEARCH_ALL only one match would come back.
    GHashTable* attributes = g_hash_table_new(g_str_hash, g_str_equal);
    secret_service_search(_connection->Service, Schema(), attributes,
                          static_cast<SecretSearchFlags>(SECRET_SEARCH_ALL | SECRET_SEARCH_UNLOCK |
                                                         SECRET_SEARCH_LOAD_SECRETS),
                          nullptr, &PendingCall<Result>::OnReply, call);
    g_hash_table_unref(attributes);
    co_return co_await task;
}

Task<bool> SecretServiceBackend::StoreAsync(std::string name, std::string value) {
    auto* call = new PendingCall<bool>();
    call->Finish = [](GObject* object, GAsyncResult* result) -> bool {
        GError* error = nullptr;
        if (secret_service_store_finish(SECRET_SERVICE(object), result, &error)) return true;
        LogError("Failed to store a credential", error);
        return false;
    };
    auto task = call->Source.GetTask();
    GHashTable* attributes = NameAttributes(name);
    SecretValue* secret = secret_value_new(value.c_str(), static_cast<gssize>(value.size()), "text/plain");
    const std::string label = "VMR client credential " + name;
    // The name is the only attribute, so storing the same name again updates the existing item.
    // The label shows the name and never the value.
    secret_service_store(_connection->Service, Schema(), attributes, SECRET_COLLECTION_DEFAULT, label.c_str(),
                         secret, nullptr, &PendingCall<bool>::OnReply, call);
    secret_value_unref(secret);
    g_hash_table_unref(attributes);
    co_return co_await task;
}

Task<bool> SecretServiceBackend::RemoveAsync(std::string name) {
    auto* call = new PendingCall<bool>();
    call->Finish = [](GObject* object, GAsyncResult* result) -> bool {
        GError* error = nullptr;
        const bool removed = secret_service_clear_finish(SECRET_SERVICE(object), result, &error);
        // The finish function also returns false when no item matched, so only the error tells a
        // failure from an absent entry.
        if (error) {
            LogError("Failed to remove a credential", error);
            return false;
        }
        // Nothing to remove is not a failure.
        (void)removed;
        return true;
    };
    auto task = call->Source.GetTask();
    GHashTable* attributes = NameAttributes(name);
    secret_service_clear(_connection->Service, Schema(), attributes, nullptr, &PendingCall<bool>::OnReply, call);
    g_hash_table_unref(attributes);
    co_return co_await task;
}

}  // namespace VMR::Platform
