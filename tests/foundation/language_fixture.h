// A runtime whose language packs are held by the test, so a test states the texts it relies on.
#pragma once

#include <string>
#include <utility>

#include "foundation/language/language_packs.h"
#include "support/engine_fixture.h"

namespace test {

class LanguageTest : public EngineTest {
protected:
    LanguageTest() { UsePacks(); }

    /// Hands the test's packs to the controller, which reads them on its first use.
    void UsePacks() {
        SetLanguagePackSource([this] { return LanguagePacks{&texts, &traditional, &images, &traditionalImages}; });
    }

    void AddText(const std::string& key, const std::string& text) {
        texts.insert_or_assign(key, text);
        traditional.insert_or_assign(key, text);
    }

    /// The unit words of the money texts.
    void AddUnits() {
        for (const auto& [key, word] : {std::pair{"tx_code_unitW", "万"},
                                        {"tx_code_unitM", "百万"},
                                        {"tx_code_unitT", "千万"},
                                        {"tx_code_unitE", "亿"},
                                        {"tx_code_unitBE", "百亿"},
                                        {"tx_code_unitQE", "千亿"},
                                        {"tx_code_unitWE", "万亿"}})
            AddText(key, word);
    }

    LanguagePack texts, traditional, images, traditionalImages;
};

}  // namespace test
