// Table models, singletons and the start-up loader.
#include <gtest/gtest.h>

#include "engine/routine.h"
#include "foundation/loading/file_ctrl.h"
#include "foundation/singleton/singleton.h"
#include "foundation/tables/abstract_config.h"
#include "foundation/tables/abstract_db_model.h"
#include "foundation/tables/record_tables.h"
#include "foundation_fixture.h"

namespace {

struct Goods : AbstractEntity {
    std::string name;
    double price = 0;
};

class GoodsModel : public AbstractDBModel<GoodsModel, Goods> {
public:
    std::string FileName() const override { return "Goods/GoodsData.data"; }
    Goods MakeEntity(ReadExcel::GameDataTableParser& parse) override {
        Goods row;
        row.ID = Util::ToInt(parse.GetFieldValue("ID"));
        row.name = Util::ToText(parse.GetFieldValue("Name"));
        row.price = Util::ToDouble(parse.GetFieldValue("price"));
        // Stands for any row that cannot be converted.
        // FailedLoadStoresNothingAndNamesTheFileAndRow expects this exception to reach the caller
        // as a TableLoadError.
        if (row.name == "坏行") throw std::invalid_argument("坏数据");
        return row;
    }
};

class Channel : public AbstractConfig<Channel> {
public:
    std::string FileName() const override { return "ChannelConfig.data"; }
    // Returning early leaves the row out. A key is skipped when it is empty or has // anywhere in
    // it, not only at its start. A key met twice keeps the later content, as the assignment
    // replaces the earlier one.
    void MakeDic(ReadExcel::GameDataTableParser& parse) override {
        const auto key = Util::ToText(parse.GetFieldValue("keyName"));
        if (key.empty() || key.find("//") != std::string::npos) return;
        values[key] = Util::ToText(parse.GetFieldValue("config_content"));
    }
    std::map<std::string, std::string> values;
};

using Rows = std::vector<std::vector<std::string>>;
// Three rows stand before the data: column names, column types and captions. The first data row is
// therefore row 4 of the table.
const Rows kGoodsHeader{{"ID", "Name", "price"}, {"int", "string", "double"}, {"编号", "名称", "价格"}};

// Works on a copy of the header; an empty list gives a table of header rows only.
Rows GoodsRows(std::initializer_list<std::vector<std::string>> data) {
    Rows rows = kGoodsHeader;
    rows.insert(rows.end(), data);
    return rows;
}

class ModelTest : public test::FoundationTest {};

}  // namespace

// The list and the lookup treat a repeated ID differently. With the IDs 7, 8, 7 the list keeps
// three entries, both sevens among them, while Get(7) answers with the later one. An ID that no
// row has gives a null pointer.
TEST_F(ModelTest, RowsInFileOrderAndTheLastRepeatedIdWins) {
    WriteContent("AutoCreate/Goods/GoodsData.data",
                 test::TableFile(GoodsRows({{"7", "丝绸", "10"}, {"8", "茶叶", "2.5"}, {"7", "瓷器", "30"}})));
    const auto& model = GoodsModel::Instance();
    ASSERT_EQ(model.GetList().size(), 3u);
    EXPECT_EQ(model.GetList()[0].name, "丝绸");
    EXPECT_EQ(model.GetList()[2].name, "瓷器");
    EXPECT_EQ(model.Get(7)->name, "瓷器");
    EXPECT_DOUBLE_EQ(model.Get(8)->price, 2.5);
    EXPECT_EQ(model.Get(9), nullptr);
}

TEST_F(ModelTest, LoadsOncePerRuntimeAndAgainAfterARestart) {
    WriteContent("AutoCreate/Goods/GoodsData.data", test::TableFile(GoodsRows({{"1", "盐", "1"}})));
    auto* first = &GoodsModel::Instance();
    // The file now has no data rows while the model in memory has one. The same address and a size
    // of 1 show that a second Instance() does not read the file again.
    WriteContent("AutoCreate/Goods/GoodsData.data", test::TableFile(GoodsRows({})));
    EXPECT_EQ(&GoodsModel::Instance(), first);
    EXPECT_EQ(GoodsModel::Instance().GetList().size(), 1u);
    Restart();
    EXPECT_FALSE(GoodsModel::IsLoaded());
    EXPECT_TRUE(GoodsModel::Instance().GetList().empty());  // a table without data rows
}

TEST_F(ModelTest, FailedLoadStoresNothingAndNamesTheFileAndRow) {
    try {
        GoodsModel::Instance();
        ADD_FAILURE() << "loaded a missing file";
    } catch (const TableLoadError& error) {
        EXPECT_EQ(error.File(), "AutoCreate/Goods/GoodsData.data");
    }
    EXPECT_FALSE(GoodsModel::IsLoaded());
    WriteContent("AutoCreate/Goods/GoodsData.data", test::TableFile(GoodsRows({{"1", "盐", "1"}, {"2", "坏行", "0"}})));
    try {
        GoodsModel::Instance();
        ADD_FAILURE() << "kept a failing row";
    } catch (const TableLoadError& error) {
        // The row number counts the header too: three header rows plus the second data row make 5.
        EXPECT_NE(error.Reason().find("第 5 行"), std::string::npos) << error.Reason();
    }
    WriteContent("AutoCreate/Goods/GoodsData.data", test::TableFile(GoodsRows({{"1", "盐", "1"}})));
    EXPECT_EQ(GoodsModel::Instance().GetList().size(), 1u);  // the next Instance tries again
}

TEST_F(ModelTest, ConfigModelTakesEachRow) {
    // Config tables lie under AutoConfig, entity tables under AutoCreate; the model's FileName()
    // gives only the rest of the path.
    WriteContent("AutoConfig/ChannelConfig.data", test::TableFile({{"keyName", "config_content"},
                                                                   {"string", "string"},
                                                                   {"键", "值"},
                                                                   {"channel", "desktop"},
                                                                   {"//注释", "x"},
                                                                   {"", "y"}}));
    EXPECT_EQ(Channel::Instance().values, (std::map<std::string, std::string>{{"channel", "desktop"}}));
}

namespace {
struct Counter : Singleton<Counter> {
    int value = 0;
};
struct Persistent : SingletonMono<Persistent> {
    static constexpr const char* kTypeName = "Persistent";
    void OnAwake() override { ++awakened; }
    void OnUpdate() override { ++updates; }
    void BeforeOnDestroy() override { ++*destroyed; }
    int awakened = 0;
    int updates = 0;
    // Shared so that a test can hold its own reference and read the count after this object has
    // been destroyed.
    std::shared_ptr<int> destroyed = std::make_shared<int>(0);
};
}  // namespace

TEST_F(ModelTest, SingletonsBelongToTheirRuntime) {
    Counter::Instance().value = 4;
    EXPECT_EQ(Counter::Instance().value, 4);
    auto& mono = Persistent::Instance();
    EXPECT_EQ(mono.Name(), "Persistent");
    EXPECT_EQ(mono.Parent(), &runtime->Top());
    EXPECT_EQ(mono.awakened, 1);
    Frames(3);
    EXPECT_EQ(mono.updates, 3);
    // A copy of the pointer, as mono must not be used after DestroyInstance(). It also keeps the
    // old counter allocated, so the new object's counter cannot get the same address and the
    // inequality below really shows a new object.
    auto destroyed = mono.destroyed;
    Persistent::DestroyInstance();
    EXPECT_EQ(*destroyed, 1);
    EXPECT_NE(Persistent::Instance().destroyed, destroyed);  // a new object after the old one is gone
    // Both singletons exist at this point. HasInstance() can report that Persistent is gone
    // because, unlike Instance(), it does not create one.
    Restart();
    EXPECT_EQ(Counter::Instance().value, 0);
    EXPECT_FALSE(Persistent::HasInstance());
}

// --- The loader ---------------------------------------------------------------------------------------

namespace {

class LoaderTest : public test::FoundationTest {
protected:
    // Each record table gets a file without content, which is enough for the loader to pass step
    // 0. A test that wants a missing table removes its file afterwards.
    LoaderTest() {
        for (const auto name : RecordTables::kNames) WriteContent(RecordTables::FilePath(name), {});
    }

    FileCtrlSteps Steps() {
        FileCtrlSteps steps;
        // A note is the step's name and its frame, such as GoodsData@3. The inner lambda copies
        // what, because the parameter is gone when the loader calls the step.
        auto note = [this](std::string what) { return [this, what] { calls.push_back(what + "@" + Step()); }; };
        steps.Sound = note("Sound");
        steps.SensitiveWord = note("SensitiveWord");
        steps.GoodsData = note("GoodsData");
        steps.SalinaStatics = note("SalinaStatics");
        steps.SignInReward_7_Data = note("SignIn");
        steps.CharacterData = note("Character");
        steps.QualifyingBigLevel = note("QualifyBig");
        steps.RelateDifferentLv = note("Relate");
        steps.FereEvaluate = note("FereEvaluate");
        steps.LoadOver = note("LoadOver");
        // maleNames is read when the loader asks, so a test can reset it before Run(). The texts
        // hold both comma forms and an empty piece.
        steps.LanguageText = [this](std::string_view key) -> std::optional<std::string> {
            if (key == "childName_male") return maleNames;
            if (key == "childName_female") return std::string("兰,,梅");
            return std::nullopt;
        };
        // The parameters hide the members of the same name, hence this->. Appending makes a second
        // delivery of names visible.
        steps.AppendChildNames = [this](const auto& male, const auto& female) {
            this->male.insert(this->male.end(), male.begin(), male.end());
            this->female.insert(this->female.end(), female.begin(), female.end());
        };
        steps.OnFailure = [this](const LoadFailure& failure) { failures.push_back(failure); };
        return steps;
    }
    /// The frame in which a call came, to see the pauses.
    std::string Step() const { return std::to_string(runtime->FrameCount()); }

    // Start() runs the routine up to its first pause, which is why the first calls carry frame 0.
    // Forty frames are ample, as the last call of a full run comes in frame 17.
    void Run(FileCtrlSteps steps) {
        runtime->Routines().Start(runtime->Top(), FileCtrl::Instance().Init(std::move(steps)), "FileCtrl");
        Frames(40);
    }

    std::vector<std::string> calls, male, female;
    std::vector<LoadFailure> failures;
    std::optional<std::string> maleNames = "安,平，康";
};

}  // namespace

TEST_F(LoaderTest, RunsItsStepsInOrderWithPausesThenHandsOver) {
    Run(Steps());
    EXPECT_TRUE(FileCtrl::Instance().IsFinishInit());
    EXPECT_TRUE(failures.empty());
    // Frames of 1/60 s: a pause of 0.02 s takes two frames (three for the first, as the first frame of a
    // runtime has no length); after the last work step one frame to the flag and one to the menu.
    EXPECT_EQ(calls, (std::vector<std::string>{"Sound@0", "SensitiveWord@0", "GoodsData@3", "SalinaStatics@5",
                                               "SignIn@11", "Character@11", "QualifyBig@11", "Relate@11",
                                               "FereEvaluate@15", "LoadOver@17"}));
    EXPECT_EQ(male, (std::vector<std::string>{"安", "平", "康"}));
    EXPECT_EQ(female, (std::vector<std::string>{"兰", "", "梅"}));

    calls.clear();
    // The runtime is the same, so the loading counts as done: the male names stay at 3 instead of
    // growing to 6.
    Run(Steps());  // a second entry into the menu
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(male.size(), 3u);
}

TEST_F(LoaderTest, RankedTablesWaitWhileTheDebugSwitchHidesThem) {
    auto steps = Steps();
    // The ranked step is left out, yet Character, due in the same frame, runs and the loader
    // finishes.
    steps.QualifyTestHide = [] { return true; };
    Run(std::move(steps));
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "QualifyBig@11"), 0);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Character@11"), 1);
    EXPECT_TRUE(FileCtrl::Instance().IsFinishInit());
}

TEST_F(LoaderTest, AMissingOrDamagedTableStopsAtItsStepAndSaysWhich) {
    auto steps = Steps();
    // A step reports damage by throwing. The loader turns the exception into a LoadFailure and
    // runs no later step, so calls ends with the two before GoodsData.
    steps.GoodsData = [] {
        throw TableLoadError("AutoCreate/Goods/GoodsData.data", "解压失败：incorrect header check");
    };
    Run(std::move(steps));
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].step, 1);
    EXPECT_EQ(failures[0].file, "AutoCreate/Goods/GoodsData.data");
    EXPECT_EQ(failures[0].reason, "解压失败：incorrect header check");
    EXPECT_FALSE(FileCtrl::Instance().IsFinishInit());
    EXPECT_EQ(calls, (std::vector<std::string>{"Sound@0", "SensitiveWord@0"}));

    std::filesystem::remove(ContentDir() / "AutoCreate/Hook/HookReward.data");
    // failures belongs to the fixture and outlives the restart, so the second failure is found at
    // index 1.
    Restart();
    Run(Steps());
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_EQ(failures[1].step, 0);
    EXPECT_EQ(failures[1].file, "AutoCreate/Hook/HookReward.data");
}

TEST_F(LoaderTest, AMissingChildNameTextNamesTheLanguagePack) {
    // LanguageText now answers nullopt for the male names, which the loader reports as a failure
    // of step 5.
    maleNames.reset();
    Run(Steps());
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].step, 5);
    EXPECT_EQ(failures[0].file, "AutoLanguage/LanguageTextDic.data");
    EXPECT_FALSE(FileCtrl::Instance().IsFinishInit());
}
