#pragma once
// The login module's data holder. It keeps no data the game uses: logging in needs nothing but the device.
#include <any>
#include <cstdint>
#include <string>

#include "platform/mvc/Proxy.h"
#include "ui/helpers/GameUtil.h"

namespace seekpix {

class UserLoginProxy : public plat::mvc::Proxy {
public:
    static constexpr const char* NAME = "LoginViewProxy";

    enum class LoginType : std::int32_t { None = 0, device = 1 };

    UserLoginProxy() : Proxy(NAME) {}

    void OnRegister() override {}
    void OnRemove() override {}

    // The answer of a login service; a device login has none to take in.
    void Login(const std::any& /*response*/) {}
    // The text cut to at most maxLength characters; empty for an empty text.
    static std::string Shorten(const std::string& text, int maxLength) { return GameUtil::Truncate(text, maxLength); }

    std::string UserId;
    std::string UserName;
    bool IsLoggedIn = false;
};

}  // namespace seekpix
