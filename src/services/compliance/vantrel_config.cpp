/*
 * Supplies the configuration, the runtime's one set of agreement data, and the rewriting of
 * bracketed titles into tappable links.
 */
#include "services/compliance/vantrel_config.h"

#include <regex>

#include "engine/runtime.h"

namespace services::Vantrel {

VantrelConfig GameVantrelConfig(std::string antiHost, bool isLocalStandIn) {
    VantrelConfig config;
    config.anti_host = std::move(antiHost);
    config.anti_isLocalStandIn = isLocalStandIn;
    config.gameName = "浮生账";
    config.companyName = "青石渡游艺社";
    config.address = "江州临川县青石渡口西街十八号";
    config.email = "kefu@qingshidu.example";
    config.update_time = "2026年12月1日";
    config.effective_time = "2027年1月1日";
    return config;
}

XieyiData& XieyiData::Current() { return engine::Runtime::Current().Single<XieyiData>(); }

std::string WithBracketLinks(const std::string& text) {
    // The lazy match stops at the nearest closing bracket, so two titles in one sentence become
    // two links instead of one long one. Being static, the pattern is compiled once.
    static const std::regex kBracketed("《(.*?)》");
    std::string rich;
    auto from = text.cbegin();
    for (std::sregex_iterator it(text.begin(), text.end(), kBracketed), end; it != end; ++it) {
        rich.append(from, text.cbegin() + it->position());
        // The whole match, brackets included, serves as both link id and visible text.
        rich += "<link=" + it->str() + ">" + it->str() + "</link>";
        from = text.cbegin() + it->position() + it->length();
    }
    // Adds what follows the last title, or the entire text when there is none.
    rich.append(from, text.cend());
    return rich;
}

}  // namespace services::Vantrel
