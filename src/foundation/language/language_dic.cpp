#include <stdexcept>

#include "foundation/language/language_packs.h"

// The pack models read AutoLanguage/LanguageTextDic.data and AutoLanguage/LanguageImgDic.data.
LanguagePacks LoadPackModels() { throw std::runtime_error("语言包模型尚未接入"); }
