// What the real-name check tells the player, in the fixed words of the compliance layer, and the codes
// of the play decision.
#pragma once

namespace services::Vantrel {

namespace MsgConst {
inline constexpr const char* ANTI_NAME_EMPTY = "姓名不能为空";
inline constexpr const char* ANTI_IDCARD_EMPTY = "身份证号不能为空";
inline constexpr const char* ANTI_NAME_ERROR = "姓名格式错误";
inline constexpr const char* ANTI_IDCARD_ERROR = "身份证格式不正确";
inline constexpr const char* ANTI_DATA_FORMATERROT = "身份证信息错误";
inline constexpr const char* ANTI_DATA_NOTMATCH = "身份信息不匹配";
inline constexpr const char* ANTI_DATA_ERROR = "实名认证信息处理错误";
inline constexpr const char* ANTI_SERVER_ERROR = "服务器维护，请稍候再试";
inline constexpr const char* ANTI_UNKNOWN_ERROR = "未知错误";
inline constexpr const char* ANTI_NEED_AGREE = "请先阅读并同意认证服务协议";
inline constexpr const char* ANTI_AGREE_CONTINUE = "需要同意才能继续游戏";
}  // namespace MsgConst

/// The play decision of LocalUser::CheckAgeCanPlay.
enum class PlayDecision : int {
    Adult = 1000,
    NoBirthday = 1001,
    MinorOutsideHour = 1010,
    MinorInsideHour = 1011,
};

}  // namespace services::Vantrel
