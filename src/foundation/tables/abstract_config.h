// The generic models of the key-value files: the channel configuration (folder "AutoConfig") and the
// language packs (folder "AutoLanguage"). The derived class keeps its own dictionaries and takes each
// data row into them in MakeDic. Made on first use, as the table models are.
#pragma once

#include <string>

#include "foundation/tables/abstract_db_model.h"

template <class Model, const char* Folder>
class AbstractKeyValueModel {
public:
    virtual ~AbstractKeyValueModel() = default;

    static Model& Instance() {
        return detail::LazyModel<Model>([](Model& model) {
            // Appended piece by piece: g++ 12 misreads the inlined `+` of three strings as an overflow.
            std::string path(Folder);
            path += '/';
            path += model.FileName();
            detail::ReadRows(path, [&model](ReadExcel::GameDataTableParser& parse) { model.MakeDic(parse); });
        });
    }

    /// The file below the folder, such as "ChannelConfig.data".
    virtual std::string FileName() const = 0;
    /// Takes the parser's current row.
    virtual void MakeDic(ReadExcel::GameDataTableParser& parse) = 0;
};

inline constexpr char kAutoConfigFolder[] = "AutoConfig";
inline constexpr char kAutoLanguageFolder[] = "AutoLanguage";

template <class Model>
using AbstractConfig = AbstractKeyValueModel<Model, kAutoConfigFolder>;
template <class Model>
using AbstractDic = AbstractKeyValueModel<Model, kAutoLanguageFolder>;
