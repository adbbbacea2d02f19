/*
 * Requests the notification permission if it is missing, then starts the push service in an
 * unawaited task. The start does not wait for the player's answer to the permission request.
 * Tokens and messages are subscribed to only after the dependency check reports Available; on any
 * other result the start ends with a log entry and DeviceToken stays absent.
 */
#include "systems/device/NotificationsSystem.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <typeinfo>

namespace VMR::Core::Systems::Device {

namespace {

// Gives the dynamic type's readable name: a std::runtime_error caught as std::exception reads
// "std::runtime_error". If demangling fails, the raw type name is used.
std::string TypeOf(const std::exception& error) {
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(error).name(), nullptr, nullptr, &status);
    std::string text = status == 0 && name ? name : typeid(error).name();
    // The demangled name is allocated with malloc and belongs to the caller; text already holds a
    // copy, and freeing null does nothing.
    std::free(name);
    return text;
}

}  // namespace

NotificationsSystem::NotificationsSystem(Platform::PushMessaging& push, Platform::NotificationPermission& permission)
    : _push(push), _permission(permission) {}

void NotificationsSystem::Initialize() {
    if (!_permission.HasUserAuthorizedPermission(Platform::NotificationPermission::PostNotifications))
        _permission.RequestUserPermission(Platform::NotificationPermission::PostNotifications);
    StartPushServiceAsync().Forget();
}

void NotificationsSystem::Dispose() {
    // The lifetime ends first, so a start still waiting cannot resume and add subscriptions after
    // they were disposed.
    EndLifetime();
    _subscriptions.Dispose();
}

Platform::Task<> NotificationsSystem::StartPushServiceAsync() {
    Platform::DependencyStatus status = Platform::DependencyStatus::UnavailableOther;
    try {
        status = co_await _push.CheckAndFixDependenciesAsync();
    } catch (const Platform::OperationCanceledException&) {
        // Cancellation is passed on, so it is not logged as a failed start.
        throw;
    } catch (const std::exception& error) {
        _log.Error(TypeOf(error));
        _log.Error(error.what());
        _log.Error("(no stack trace)");
        co_return;
    }
    if (status != Platform::DependencyStatus::Available) {
        _log.Error("Could not resolve the push service's dependencies: " + std::string(Platform::ToString(status)));
        co_return;
    }
    _log.Info("Push service initialized");
    _push.TokenReceived.Subscribe([this](const Platform::TokenReceivedEventArgs& args) { OnTokenReceived(args); })
        .AddTo(_subscriptions);
    _push.MessageReceived.Subscribe([this](const Platform::PushMessage& message) { OnMessageReceived(message); })
        .AddTo(_subscriptions);
}

void NotificationsSystem::OnTokenReceived(const Platform::TokenReceivedEventArgs& args) {
    // A later token replaces the earlier one; the log line tells only that one came, not its
    // value.
    _deviceToken = args.Token;
    _log.Info("Received a registration token");
}

void NotificationsSystem::OnMessageReceived(const Platform::PushMessage& message) {
    _log.Info("Received a new message from: " + message.From);
}

}  // namespace VMR::Core::Systems::Device
