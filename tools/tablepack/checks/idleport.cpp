// The idle port's content rules: a partner offered as a reward is a man where the partners are men, and
// the words about the partner say so.
#include <string>

#include "checks.h"

// A partner reward's description and its words on claiming speak of a woman ("遇见她"); where the
// partners are men the port reads each text's "_male" telling, which must exist and speak of a man.
TABLEPACK_CHECK(idleport_partner_rewards) {
    const auto* rewards = content.FindTable("Hook/HookReward");
    if (!rewards) return;
    const auto& texts = content.Texts();
    for (const auto& row : rewards->rows) {
        if (rewards->Cell(row, "rewardType") != "fere") continue;
        for (const char* column : {"showDesc", "getDesc"}) {
            const std::string key = rewards->Cell(row, column) + "_male";
            const auto told = texts.find(key);
            if (told == texts.end())
                report.Error(rewards->file, row.line, 0, "缺少文本 " + key + "：伴侣是男子时要用它");
            else if (told->second.find("她") != std::string::npos)
                report.Error(rewards->file, row.line, 0, key + " 讲的是男子，却用了「她」");
        }
    }
}
