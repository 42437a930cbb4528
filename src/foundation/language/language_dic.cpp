/*
 * Feeds the rows of the text and picture tables into paired simplified and traditional columns.
 */
#include "foundation/language/language_dic.h"

// Texts are unescaped, so a row without one of its two cells throws.
void LanguageTextDic::MakeDic(ReadExcel::GameDataTableParser& parse) {
    AddPackRow(CN_content, TW_content, parse.GetFieldValue("keyName"), parse.GetFieldValue("CN_content"),
               parse.GetFieldValue("TW_content"), true);
}

// Paths are taken raw, and a missing cell becomes an empty path.
void LanguageImgDic::MakeDic(ReadExcel::GameDataTableParser& parse) {
    AddPackRow(CN_img_Path, TW_img_Path, parse.GetFieldValue("keyName"), parse.GetFieldValue("CN_img_Path"),
               parse.GetFieldValue("TW_img_Path"), false);
}

// The pointers lead into the models' own columns; nothing is copied.
LanguagePacks LoadPackModels() {
    const auto& texts = LanguageTextDic::Instance();
    const auto& images = LanguageImgDic::Instance();
    return {&texts.CN_content, &texts.TW_content, &images.CN_img_Path, &images.TW_img_Path};
}
