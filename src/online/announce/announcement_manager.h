// The announcement panel of the menu: the last notice of the notice file, or, when the installed build is
// older than the server's version, the update notice with a button that opens the update page. It opens
// by itself once per new server version (or at every start while the build is outdated) and when the
// player taps the menu's announcement button.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ports/http.h"
#include "engine/routine.h"
#include "engine/widgets.h"
#include "foundation/widgets/content_fitter.h"

namespace online {

/// The running build's version, three numbers.
const char* AppVersion();

struct Notice {
    std::string title, content, titleUpdate, updateContent, date;
};
struct Festival {
    std::string title, content, date;
};
struct AnnouncementJsonClass {
    std::vector<Notice> notice;
    std::vector<Festival> activity;
};

/// The texts of the notice last read, for the process.
struct AnnoucementContent {
    std::string strNoticetitle, strNoticeContent, strNoticetitleUpdate, strNoticeUpdateContent, strNoticeDate;
    static AnnoucementContent& Instance();
};

/// The notice file's bytes read as the panel reads them: the first three bytes (its byte-order mark) are
/// always skipped. Nothing for fewer than three bytes, unreadable JSON or no "notice".
std::optional<AnnouncementJsonClass> ReadNoticeFile(const std::string& bytes);
/// The version file's "version", or nothing.
std::optional<std::string> ReadVersionFile(const std::string& body);

/// Where a file of the announcement host is: the channel configuration's address when it names one, else
/// the settings' announcement host with the file's path; "" when neither is set.
std::string AnnouncementUrl(const std::string& configured, const std::string& host, const char* path);

class AnnouncementManager : public engine::Panel {
public:
    explicit AnnouncementManager(engine::Node* parent);

    engine::Panel panel{this, "panel", false};
    engine::Label txNoticeTitle{&panel, "txNoticeTitle"};
    engine::Label txNoticeContent{&panel, "txNoticeContent"};
    engine::Label txNoteceDate{&panel, "txNoteceDate"};
    engine::Button update_Btn{&panel, "update_Btn", false};
    engine::Button btnClose{&panel, "btnClose"};
    /// The notice reads as a sheet of paper: never shorter than a floor, and as long as its text.
    FitterSizeEvent noticeSize{&panel, "noticeSize"};
    ContentFitter sheet{&panel, "sheet", noticeSize};
    static constexpr double kSheetFloor = 380;
    /// The sheet's room besides the text: the date above it, the update button below.
    static constexpr double kSheetMargin = 130;

    /// 0 the announcement, 1 the update notice.
    int type = 0;
    AnnouncementJsonClass af;

    /// The server's version text, "0.0.0" until the version file has been read (process-wide).
    static std::string& Net_version();
    /// The panel is being opened by the announcement check, not by the player (process-wide).
    static bool& tag_autoShow();

    void ShowAnnouncement();
    void CloseAnnouncement();
    void OnClickUpdate();
    void SetAnnouncementType(int typeInt) { type = typeInt; }
    /// True when `localVersion` is older than the server's; throws on a text that is not three numbers.
    static bool CheckVersion(const std::string& localVersion);
    /// Compares two version texts the same way.
    static bool OlderThan(const std::string& localVersion, const std::string& netVersion);

    /// Reads the server's version once a process, when it is not known yet.
    static void RequestVersionOnce();

private:
    engine::Routine GetNoticeJsonMsg();
    void FillTexts();
    std::shared_ptr<engine::HttpRequest> m_request;
};

}  // namespace online
