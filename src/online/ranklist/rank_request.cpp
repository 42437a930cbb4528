/*
 * Carries one list request at a time with two routines, one that connects and sends and one that
 * counts time up to limitTime. tag_CalTimeProcess is true while a reply is awaited and decides
 * whether one is taken; tag_Timeout marks that the next reply belongs to a request already given
 * up. The wait ends in HandleReply, TimeOut or Abandon, and each of them clears
 * tag_CalTimeProcess.
 */
#include "online/ranklist/rank_request.h"

#include "engine/log.h"
#include "engine/runtime.h"
#include "online/common/context.h"
#include "online/link/net_manager.h"
#include "online/ranklist/ranklist_reply.h"

namespace online {

namespace {
engine::Scheduler& Routines() { return engine::Runtime::Current().Routines(); }
}  // namespace

RankRequestView::RankRequestView(engine::Node* parent, std::string name) : engine::Panel(parent, std::move(name)) {
    Caption(objLoading, "tx_ui_ranklistLoading");
    Caption(objNetUnsteady, "tx_ui_ranklistUnsteady");
    Caption(btnReconnect, "tx_ui_ranklistReconnect");
    btnReconnect.onClick.Add([this] { GetFormerMsgFromServer(); });
}

void RankRequestView::ShowState(bool loading, bool unsteady) {
    objLoading.SetActive(loading);
    objNetUnsteady.SetActive(unsteady);
    btnReconnect.SetActive(unsteady);
}

void RankRequestView::GetFormerMsgFromServer() {
    if (AlreadyLoaded()) return;
    if (tag_CalTimeProcess) {
        engine::Log().info("正在接收");
        return;
    }
    ClearRows();
    txLocalNote.SetActive(false);
    ShowState(true, false);
    // With no network the method returns before the waiting flag is set, so the reconnect button
    // can ask again at once.
    if (!NetManager::NetworkReachable()) {
        ShowState(false, true);
        engine::Log().info("没网");
        NetManager::Instance().SocketQuit();
        return;
    }
    Routines().Stop(m_timer);
    // The flag goes up before the routines start, because GetRankListData ends without sending
    // when it finds it false.
    tag_CalTimeProcess = true;
    tag_Timeout = false;
    calTime = 0;
    m_timer = Routines().Start(*this, CalTime(), "rank list time-out");
    m_request = Routines().Start(*this, GetRankListData(), "rank list request");
}

engine::Routine RankRequestView::GetRankListData() {
    auto& link = NetManager::Instance();
    if (!link.ifIsInit()) {
        const auto connect = link.InitSocket();
        engine::Until connected{[connect] { return !Routines().IsRunning(connect); }};
        co_await connected;
    }
    // Sent once the connection is made, not while it is still under way: a frame sent then is lost.
    engine::Until linkSettled{[this, &link] {
        // A given-up request or a failed connection ends the wait too, so the routine does not
        // hang on a link that never comes up.
        return !tag_CalTimeProcess || link.IsConnected() || link.ConnectionEnded() || !link.ifIsInit();
    }};
    co_await linkSettled;
    if (!tag_CalTimeProcess) co_return;
    ShowState(true, false);
    try {
        link.SocketSend(RequestName(), RequestBody());
    } catch (const std::exception& error) {
        // The timer is not stopped here, so the view still waits for its time-out after a failed
        // send.
        link.SetIsInItFalse();
        engine::Log().warn("GetFormerFail:{}", error.what());
        throw;
    }
}

engine::Routine RankRequestView::CalTime() {
    // With limitTime 10 and frames of 0.25 s, the loop ends after 40 frames.
    while (calTime < limitTime) {
        co_await engine::NextFrame{};
        calTime += engine::Runtime::Current().DeltaTime();
    }
    TimeOut();
}

void RankRequestView::TimeOut() {
    // TimeOut runs inside the timer routine itself, so its handle is only cleared; the request
    // routine is the one to stop.
    m_timer = 0;
    Routines().Stop(m_request);
    tag_Timeout = true;
    tag_CalTimeProcess = false;
    ShowState(false, true);
    calTime = 0;
}

void RankRequestView::Abandon() {
    Routines().Stop(m_timer);
    Routines().Stop(m_request);
    m_timer = m_request = 0;
    if (tag_CalTimeProcess) tag_Timeout = true;
    tag_CalTimeProcess = false;
    calTime = 0;
}

void RankRequestView::HandleReply(const std::string& body) {
    if (tag_Timeout) {
        tag_Timeout = false;
        tag_CalTimeProcess = false;
        calTime = 0;
        return;
    }
    if (!tag_CalTimeProcess) return;  // nobody asked: another view's reply
    if (!ReplyAccepted(body)) {
        LogRejected(body);
        return;  // the time-out decides
    }
    Routines().Stop(m_timer);
    m_timer = 0;
    calTime = 0;
    tag_CalTimeProcess = false;
    ClearRows();
    const auto data = ReadRankingList(body);
    if (!data) {
        // Accepted but unreadable: no rows will come, so the view says the network is unsteady.
        LogRejected(body);
        ShowState(false, true);
        return;
    }
    FillRows(*data);
    if (data->local) txLocalNote.SetText(Tx("tx_ui_ranklistLocalNote"));
    txLocalNote.SetActive(data->local);
    ShowState(false, false);
    // Set last, so an unreadable reply leaves the view not loaded and the reconnect button can
    // send a new request.
    SetLoaded();
}

}  // namespace online
