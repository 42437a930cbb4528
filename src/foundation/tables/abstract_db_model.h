// The generic models of the shipped tables. A model is made on first use, reads its whole file then,
// and lives as long as the runtime: a restart reads the tables again. A file that fails to load throws
// TableLoadError from Instance, stores no model, and the next Instance tries again.
#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/runtime.h"
#include "foundation/tables/game_data_table_parser.h"
#include "foundation/tables/util_convert.h"

/// Base of every record: its key, copied from the table's "ID" column.
class AbstractEntity {
public:
    std::int32_t ID = 0;
};

namespace detail {

/// Where a runtime keeps one model.
template <class Model>
struct ModelSlot {
    std::unique_ptr<Model> model;
};

/// Makes a model on first use; `load` fills it. A failure leaves the slot empty.
template <class Model, class Load>
Model& LazyModel(Load load) {
    auto& slot = engine::Runtime::Current().Single<ModelSlot<Model>>();
    if (!slot.model) {
        auto made = std::make_unique<Model>();
        load(*made);
        slot.model = std::move(made);
    }
    return *slot.model;
}

/// Reads every data row of a file through `row`, naming the file and the row in any failure.
template <class Row>
void ReadRows(const std::string& path, Row row) {
    ReadExcel::GameDataTableParser parse(path);
    try {
        while (!parse.Eof()) {
            row(parse);
            parse.Next();
        }
    } catch (const TableLoadError&) {
        parse.Dispose();
        throw;
    } catch (const std::exception& error) {
        const int line = parse.CurrentRow();
        parse.Dispose();
        throw TableLoadError(path, "第 " + std::to_string(line + 1) + " 行：" + error.what());
    }
    parse.Dispose();
}

}  // namespace detail

/// Model is the model class itself, Entity its record class. A model names its file and builds one
/// record from the parser's current row; it may add a post-load Init that the loader or its owner calls.
template <class Model, class Entity>
class AbstractDBModel {
public:
    virtual ~AbstractDBModel() = default;

    static Model& Instance() {
        return detail::LazyModel<Model>([](Model& model) { static_cast<AbstractDBModel&>(model).Load(); });
    }
    /// Whether the current runtime has loaded this table.
    static bool IsLoaded() {
        return engine::Runtime::Current().HasSingle<detail::ModelSlot<Model>>() &&
               engine::Runtime::Current().Single<detail::ModelSlot<Model>>().model != nullptr;
    }

    /// Every record in file order, a repeated ID included. A life that changes a row copies it first.
    const std::vector<Entity>& GetList() const { return m_lst; }
    /// The record with that ID (the last one read for a repeated ID), or null.
    const Entity* Get(std::int32_t id) const {
        const auto found = m_dic.find(id);
        return found == m_dic.end() ? nullptr : &m_lst[found->second];
    }

    /// The file below "AutoCreate/", such as "Goods/GoodsData.data".
    virtual std::string FileName() const = 0;
    /// One record from the parser's current row.
    virtual Entity MakeEntity(ReadExcel::GameDataTableParser& parse) = 0;

protected:
    /// Models whose post-load Init annotates their rows reach them here; rows never move after loading.
    std::vector<Entity> m_lst;
    std::unordered_map<std::int32_t, std::size_t> m_dic;

private:
    void Load() {
        detail::ReadRows("AutoCreate/" + FileName(), [this](ReadExcel::GameDataTableParser& parse) {
            m_lst.push_back(MakeEntity(parse));
            m_dic[m_lst.back().ID] = m_lst.size() - 1;
        });
    }
};
