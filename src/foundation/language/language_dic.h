// The two language packs, read from the data folder's "AutoLanguage" on first use: texts and picture
// paths, each with a simplified and a traditional column.
#pragma once

#include <string>

#include "foundation/language/language_packs.h"
#include "foundation/tables/abstract_config.h"

class LanguageTextDic : public AbstractDic<LanguageTextDic> {
public:
    std::string FileName() const override { return "LanguageTextDic.data"; }
    void MakeDic(ReadExcel::GameDataTableParser& parse) override;

    LanguagePack CN_content;
    LanguagePack TW_content;
};

class LanguageImgDic : public AbstractDic<LanguageImgDic> {
public:
    std::string FileName() const override { return "LanguageImgDic.data"; }
    void MakeDic(ReadExcel::GameDataTableParser& parse) override;

    LanguagePack CN_img_Path;
    LanguagePack TW_img_Path;
};

/// The four columns of the two models, loading them on first use.
LanguagePacks LoadPackModels();
