// The compliance layer's configuration: the service's address, and the values placed into the two
// agreement texts. The game's own values are in vantrel_config.cpp; the address comes from the settings.
#pragma once

#include <string>
#include <vector>

namespace services::Vantrel {

struct VantrelConfig {
    /// The compliance service's base address.
    std::string anti_host;
    /// The address is the local stand-in's, which verifies nobody: the real-name panel says so.
    bool anti_isLocalStandIn = false;
    std::string gameName = "xx游戏";
    std::string companyName = "xx公司";
    std::string address = "xxxx";
    std::string email = "xx@xx.xx";
    std::string update_time = "xxxx年xx月xx日";
    std::string effective_time = "xxxx年xx月xx日";
    /// Runtime permissions to ask for after consent; a desktop build needs none.
    std::vector<std::string> permissionList;
};

/// This game's configuration, with the service at `antiHost`.
VantrelConfig GameVantrelConfig(std::string antiHost, bool isLocalStandIn);

/// The agreement panel's values, copied from the configuration at start.
struct XieyiData {
    std::string company, address, gameName, email, update_time, effective_time;
    static constexpr const char* YHXY_Title = "用户协议";
    static constexpr const char* YSZC_Title = "隐私政策";
    /// Text keys of the two templates: {0} company, {1} game; and {0} company, {1} address, {2} game,
    /// {3} e-mail, {4} update date, {5} effective date.
    static constexpr const char* YHXY_Content = "tx_vantrel_userAgreement";
    static constexpr const char* YSZC_Content = "tx_vantrel_privacyPolicy";

    static XieyiData& Current();
};

enum class XieyiType { YHXY = 0, YSZC = 1, None = 2 };

namespace RegexNameConst {
inline constexpr const char* YHXY = "《用户协议》";
inline constexpr const char* YSZC = "《隐私政策》";
inline constexpr const char* RZFUXY = "《认证服务协议》";
}  // namespace RegexNameConst

/// Rich text in which every "《…》" is a link whose target is that text, brackets included.
std::string WithBracketLinks(const std::string& text);

}  // namespace services::Vantrel
