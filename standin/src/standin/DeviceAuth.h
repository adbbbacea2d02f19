#pragma once

#include <string>
#include <vector>

#include "standin/ServerExchange.h"

namespace VMR::Standin {

// The device-code sign-in service: device codes, token polls answered once the code is approved (by the
// test, or automatically), and one-time login codes for a signed-in caller.
class DeviceAuth {
public:
    enum class Approval { Automatic, Manual };

    struct Code {
        std::string DeviceCode;
        std::string UserCode;
        std::string ClientId;
        std::string Scope;
        std::string Provider;
        bool Approved = false;
        bool Denied = false;
        int Polls = 0;
    };

    void SetApproval(Approval approval) { _approval = approval; }
    // With automatic approval, this many polls are told to wait before the token is given.
    void SetPendingPolls(int polls) { _pendingPolls = polls; }
    // The address the verification links point at.
    void SetVerificationBase(std::string base) { _verificationBase = std::move(base); }
    // The access token handed out; by default a fresh JWT valid for a week.
    void SetAccessToken(std::string token) { _fixedToken = std::move(token); }
    // The next `count` token polls (every one with -1) are refused with this OAuth error code, such as
    // "slow_down", "expired_token" or "access_denied"; an empty code ends the script.
    void RefuseTokens(std::string error, int count = -1) {
        _refusal = std::move(error);
        _refusals = count;
    }

    // The next `count` device-code requests (every one with -1) are refused; 0 ends the script.
    void RefuseDeviceCodes(int count = -1) { _deviceRefusals = count; }

    // An empty device code means the latest one. False when there is no such code.
    bool Approve(const std::string& deviceCode = {});
    bool Deny(const std::string& deviceCode = {});

    const std::vector<Code>& Codes() const { return _codes; }
    size_t DeviceRequests() const { return _deviceRequests; }
    size_t TokenRequests() const { return _tokenRequests; }
    size_t LoginCodeRequests() const { return _loginCodeRequests; }
    const std::vector<std::string>& IssuedTokens() const { return _issued; }
    const std::vector<std::string>& IssuedLoginCodes() const { return _loginCodes; }

    ServerReply ServeDevice(const ServerRequest& request);
    ServerReply ServeToken(const ServerRequest& request);
    ServerReply ServeLoginCode(const ServerRequest& request);
    ServerReply ServeVerificationPage(const ServerRequest& request);

    // A signed token with "sub", "iat" and "exp" claims.
    static std::string MakeJwt(const std::string& subject, long long lifetimeSeconds);

private:
    Code* Find(const std::string& deviceCode);

    Approval _approval = Approval::Automatic;
    int _pendingPolls = 0;
    std::string _verificationBase = "http://127.0.0.1";
    std::string _fixedToken;
    std::string _refusal;
    int _refusals = 0;
    int _deviceRefusals = 0;
    std::vector<Code> _codes;
    std::vector<std::string> _issued;
    std::vector<std::string> _loginCodes;
    size_t _deviceRequests = 0;
    size_t _tokenRequests = 0;
    size_t _loginCodeRequests = 0;
};

}  // namespace VMR::Standin
