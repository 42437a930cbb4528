// What every rank-list view shares: one request at a time, its loading state, the unsteady-network
// state with the reconnect button after 10 s without a usable reply, and the note that says when the
// rows are this machine's own. A request made while the link is down waits for the connection within
// the same 10 s.
#pragma once

#include <cstdint>
#include <string>

#include "engine/routine.h"
#include "engine/widgets.h"
#include "online/link/message_text.h"

namespace online {

struct RankingListNationalData;

class RankRequestView : public engine::Panel {
public:
    RankRequestView(engine::Node* parent, std::string name);

    bool tag_Timeout = false;
    bool tag_CalTimeProcess = false;
    double limitTime = 10;
    double calTime = 0;

    engine::Panel objLoading{this, "objLoading", false};
    engine::Panel objNetUnsteady{this, "objNetUnsteady", false};
    engine::Button btnReconnect{this, "btnReconnect", false};
    engine::Label txLocalNote{this, "txLocalNote", false};

    /// Starts one request unless the view already shows its rows in this scene visit.
    void GetFormerMsgFromServer();
    /// The views' states, for tests and the window.
    bool Loading() const { return objLoading.IsActiveSelf(); }
    bool Unsteady() const { return objNetUnsteady.IsActiveSelf(); }

protected:
    /// Whether the rows of this scene visit are shown already.
    virtual bool AlreadyLoaded() const = 0;
    /// Rows and texts cleared before a request.
    virtual void ClearRows() = 0;
    virtual std::string RequestName() const = 0;
    virtual MessageBody RequestBody() const = 0;
    /// Fills the rows of an accepted reply; the load flag of the scene is set by the caller after it.
    virtual void FillRows(const RankingListNationalData& data) = 0;
    virtual void SetLoaded() = 0;
    /// The log line of a rejected reply.
    virtual void LogRejected(const std::string& body) const = 0;

    /// A reply for this view's request.
    void HandleReply(const std::string& body);
    /// Loading, unsteady state and reconnect button at once.
    void ShowState(bool loading, bool unsteady);
    /// Stops waiting; a reply that comes later is taken as a late one.
    void Abandon();

private:
    engine::Routine GetRankListData();
    engine::Routine CalTime();
    void TimeOut();

    std::uint64_t m_timer = 0;
    std::uint64_t m_request = 0;
};

}  // namespace online
