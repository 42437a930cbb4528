/*
 * Fills the rank window with its two tabs. Opening it makes both tabs ask the server, whichever is
 * in front; a reply comes back by its reply name, passes through HandleReply of the base class and
 * ends in FillRows. Whether a tab is loaded is kept in shared flags, one for each list and scene,
 * and not in the tab itself.
 */
#include "online/ranklist/ranklist_ctrl.h"

#include "core/run/global.h"
#include "engine/log.h"
#include "engine/text.h"
#include "online/common/context.h"
#include "online/link/net_manager.h"
#include "online/ranklist/rank_row_text.h"
#include "online/ranklist/ranklist_reply.h"

namespace online {

namespace {
constexpr const char* kOwnNameColour = "#FE5918";
}

void ShowListName(engine::Label& label, const std::string& name, bool own) {
    label.SetRich(false);
    label.SetColor(own ? kOwnNameColour : "");
    label.SetText(CellText(name, kMostNameChars));
}

RanklistItem::RanklistItem(engine::Node* parent) : engine::Panel(parent, "") {}

void RanklistItem::Init(const NationalItemMsg& pMsgData, int pUserNo) {
    // Places 1 to 4 take sprites 0 to 3. For any other place the background stays as it is, and
    // the check keeps a place sent by the server from indexing outside the array.
    if (pMsgData.No >= 1 && pMsgData.No <= static_cast<int>(spBg.size())) bg.SetSprite(spBg[pMsgData.No - 1]);
    txNum.SetText(PlaceText(pMsgData.No));
    txProvince.SetText(CellText(pMsgData.province, kMostProvinceChars));
    // The player's own row is found by its place, not by its name, so a namesake is not
    // highlighted.
    ShowListName(txName, pMsgData.name, pMsgData.No == pUserNo);
    txMoney.SetText(ScoreText(pMsgData.money));
}

RanklistTab::RanklistTab(engine::Node* parent, Kind kind)
    : RankRequestView(parent, kind == Kind::National ? "RanklistNational" : "RanklistLast"), m_kind(kind) {
    txPlayerNum.Set("label", Tx("tx_ui_ranklistPlace"));
    ShowState(true, false);
    NetManager::Instance().RegisterFromServer(*this, ReplyName());
}

RanklistTab::~RanklistTab() {
    // Find may give null, and then there is nothing to unregister from; otherwise the link must
    // not keep a reference to a destroyed tab.
    if (auto* link = NetManager::Find()) link->UnRegisterFromServer(*this, ReplyName());
}

std::string RanklistTab::ReplyName() const {
    return m_kind == Kind::National ? "get_user_ranklist_rsp" : "get_user_ranklist_last_rsp";
}

std::string RanklistTab::RequestName() const {
    return m_kind == Kind::National ? "get_user_ranklist" : "get_user_ranklist_last";
}

MessageBody RanklistTab::RequestBody() const {
    MessageBody body;
    body.Add("openid", GuestId()).Add("plat", "android");
    return body;
}

bool& RanklistTab::LoadFlag() const {
    static bool none = false;
    auto& flags = Flags();
    const bool menu = InMenuScene();
    // Outside both scenes the caller gets a shared dummy that is reset to false on each such call,
    // so a true written by SetLoaded does not last and the tab counts as not loaded.
    if (!menu && !InLifeScene()) return none = false;
    if (m_kind == Kind::National)
        return menu ? flags.tag_finishRanklistNationalLoad_main : flags.tag_finishRanklistNationalLoad_game;
    return menu ? flags.tag_finishRanklistLastLoad_main : flags.tag_finishRanklistLastLoad_game;
}

bool RanklistTab::AlreadyLoaded() const { return LoadFlag(); }

void RanklistTab::SetLoaded() { LoadFlag() = true; }

void RanklistTab::ClearRows() {
    txPlayerNum.SetText("");
    tfContent.Clear();
}

void RanklistTab::FillRows(const RankingListNationalData& data) {
    for (const auto& entry : data.ranklist) tfContent.Add().Init(entry, data.userNo);
    // -1 is also what the reader gives when the reply has no userNo, so that case shows the same
    // text.
    if (data.userNo == -1) {
        txPlayerNum.SetText(Tx("tx_code_notInTop"));
        if (m_kind == Kind::National) bgPlayerNum.SetActive(false);
    } else {
        txPlayerNum.SetText(std::to_string(data.userNo));
        if (m_kind == Kind::National) bgPlayerNum.SetActive(true);
    }
}

void RanklistTab::LogRejected(const std::string& body) const { engine::Log().info("Rank jd analyze wrong {}", body); }

void RanklistTab::Cancel() {
    // The running request is not stopped: its reply can still fill the tab after closing, and
    // reopening during the wait does not send a second one.
    if (LoadFlag()) return;
    ClearRows();
    ShowState(true, false);
}

RanklistCtrl::RanklistCtrl(engine::Node* parent) : engine::Panel(parent, "RanklistCtrl") {
    window.SetLayer(engine::layer::kPopup);
    window.SetModal(true);
    tabNational.objRelationCont = &ranklistNational;
    tabLast.objRelationCont = &ranklistLast;
    tabCtrl_Normal.btns = {&tabNational, &tabLast};
    Caption(tabNational, "tx_ui_ranklistNational");
    Caption(tabLast, "tx_ui_ranklistLast");
    Caption(btnClose, "tx_ui_close");
    btnClose.onClick.Add([this] { Close(); });
}

void RanklistCtrl::Show() {
    window.SetActive(true);
    tabCtrl_Normal.ShowFirstTab();
    ReciveInf();
}

void RanklistCtrl::ReciveInf() {
    // Calling this again is harmless for a tab that is loaded or still waiting, as the base class
    // then returns early.
    ranklistNational.GetFormerMsgFromServer();
    ranklistLast.GetFormerMsgFromServer();
}

void RanklistCtrl::Close() {
    Play(SoundType::Close);
    ranklistNational.Cancel();
    ranklistLast.Cancel();
    window.SetActive(false);
}

}  // namespace online
