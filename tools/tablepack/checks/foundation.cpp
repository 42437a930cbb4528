// The foundation's own content rules: the loader builds the child-name lists from these two texts.
#include "checks.h"
#include "engine/text.h"

namespace {

void CheckNameList(tablepack::Content& content, tablepack::Report& report, const std::string& key) {
    const auto& texts = content.Texts();
    const auto found = texts.find(key);
    if (found == texts.end()) {
        report.Error(content.GetSettings().textDir.generic_string(), 0, 0, "缺少文本 " + key + "，加载配置时会失败");
        return;
    }
    const std::string normalised = engine::ReplaceAll(found->second, "，", ",");
    for (const auto& name : engine::Split(normalised, ","))
        if (engine::TrimView(name).empty()) {
            report.Error(content.GetSettings().textDir.generic_string(), 0, 0, key + " 的名字列表中有空项或多余的逗号");
            return;
        }
}

}  // namespace

TABLEPACK_CHECK(child_names) {
    CheckNameList(content, report, "childName_male");
    CheckNameList(content, report, "childName_female");
}
