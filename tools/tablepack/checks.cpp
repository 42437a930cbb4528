/*
 * Collects the checks that register before main and runs them in order, turning an exception from
 * one into a reported error so that the rest still run.
 */
#include "checks.h"

namespace tablepack {

namespace {
// Built on first use, so registration works whatever order the files' static objects are
// initialised in.
std::vector<NamedCheck>& Registry() {
    static std::vector<NamedCheck> checks;
    return checks;
}
}  // namespace

bool RegisterCheck(std::string name, Check check) {
    Registry().push_back({std::move(name), std::move(check)});
    return true;
}

const std::vector<NamedCheck>& Checks() { return Registry(); }

void RunChecks(Content& content) {
    for (const auto& [name, check] : Registry()) {
        try {
            check(content, content.Problems());
        } catch (const std::exception& error) {
            content.Problems().Error("tools/tablepack/checks", 0, 0, "检查 " + name + " 失败：" + error.what());
        }
    }
}

}  // namespace tablepack
