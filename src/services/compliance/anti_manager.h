// The real-name check and the minors' play-time rule. A player who never passed the check fills in the
// real-name panel and the service returns the birthday; a player who passed it enters at once and the
// server time, fetched meanwhile, decides whether a minor may go on playing.
#pragma once

#include <string>

#include "services/compliance/msg_const.h"
#include "services/compliance/net_work_http.h"
#include "services/compliance/vantrel_base.h"
#include "services/local_time.h"

namespace services::Vantrel {

class VantrelManager;
class AntiPanel;

class AntiManager : public Singleton<AntiManager> {
public:
    /// The compliance service's base address.
    std::string hostUrl;
    static constexpr const char* getPubRsaUrl = "{0}/queryPublicKey";
    static constexpr const char* antiUrl = "{0}/queryIdentityAuth";
    static constexpr const char* netTimeUrl = "{0}/querySvrTime";
    static constexpr const char* holidaysUrl = "{0}/queryHolidays";

    /// A usable public key of the service is held.
    bool hasGetPubkey = false;

    /// Entered after the consent: in at once for a verified player, else the real-name panel.
    void Init(VantrelManager& manager);
    /// The panel's OK with inputs that passed the form checks.
    void CheckAntiAddiction(const std::string& name, const std::string& idCard);
    /// Applies the play decision for the time `now`.
    void CheckCanPlayGame(LocalTime now);
    void ShowAntiPanel();
    void ShowAntiMsg(const std::string& text);

    // The requests.
    void GetPubRsaKey();
    void GetNetTime();
    void GetHolidays(int year);
    void CheckHolidaysData(LocalTime time);

    // Their replies.
    void GetPubRsaKeyCallBack(const NetWorkHttp::CallBackArgs& args);
    void CheckAntiCallback(const NetWorkHttp::CallBackArgs& args);
    void GetNetTimeCallBack(const NetWorkHttp::CallBackArgs& args);
    void GetHolidaysCallBack(const NetWorkHttp::CallBackArgs& args);

private:
    std::string Url(const char* format) const;
    AntiPanel* Panel() const;
    void DropKey();

    VantrelManager* m_manager = nullptr;
    bool m_keyRequestInFlight = false;
};

}  // namespace services::Vantrel
