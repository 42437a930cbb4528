// The top layer's list changes row by row: a view that stays in the list keeps its row, so the window
// keeps the items made for it.
#include <gtest/gtest.h>

#include <QObject>
#include <QPointer>
#include <array>
#include <vector>

#include "window/views_model.h"

namespace {

// One change of the list. The numbers index the fixture's five objects, so they run from 0 to 4,
// and a view that merely moves counts neither as removed nor as inserted.
struct Change {
    const char* name;
    std::vector<int> before;
    std::vector<int> after;
    int removed;   ///< rows that must go: those not in `after`
    int inserted;  ///< rows that must come: those not in `before`
};

class ViewsModelTest : public ::testing::TestWithParam<Change> {
protected:
    QList<QObject*> Views(const std::vector<int>& indexes) {
        QList<QObject*> views;
        for (int index : indexes) views << &objects[static_cast<std::size_t>(index)];
        return views;
    }

    // Declared before the model and so destroyed after it: the model does not see its views die
    // under it.
    std::array<QObject, 5> objects;
    window::ViewsModel model;
};

TEST_P(ViewsModelTest, OnlyRowsThatLeaveOrComeAreRemovedOrInserted) {
    const Change& change = GetParam();
    // Filled before the signals are connected, so these first rows are not counted.
    model.Set(Views(change.before));
    int removed = 0, inserted = 0, resets = 0;
    // The signal names an inclusive range: rows 0 to 1 leaving count as 1 - 0 + 1 = 2.
    QObject::connect(&model, &QAbstractItemModel::rowsRemoved,
                     [&](const QModelIndex&, int first, int last) { removed += last - first + 1; });
    QObject::connect(&model, &QAbstractItemModel::rowsInserted,
                     [&](const QModelIndex&, int first, int last) { inserted += last - first + 1; });
    QObject::connect(&model, &QAbstractItemModel::modelReset, [&] { ++resets; });

    model.Set(Views(change.after));

    EXPECT_EQ(model.Views(), Views(change.after));
    // An assertion, because the loop below uses the row as an index into the expected list.
    ASSERT_EQ(model.rowCount(), static_cast<int>(change.after.size()));
    for (int row = 0; row < model.rowCount(); ++row)
        EXPECT_EQ(model.data(model.index(row), window::ViewsModel::kNodeRole).value<QObject*>(),
                  Views(change.after)[row]);
    EXPECT_EQ(removed, change.removed);
    EXPECT_EQ(inserted, change.inserted);
    // A reset would replace all rows without the two counted signals, so it has to be ruled out on
    // its own.
    EXPECT_EQ(resets, 0);
}

INSTANTIATE_TEST_SUITE_P(Changes, ViewsModelTest,
                         ::testing::Values(Change{"Same", {0, 1, 2}, {0, 1, 2}, 0, 0},
                                           Change{"OneOpens", {0, 1}, {0, 2, 1}, 0, 1},
                                           Change{"OneCloses", {0, 1, 2}, {0, 2}, 1, 0},
                                           Change{"OneClosesOneOpens", {0, 1, 2}, {3, 0, 2}, 1, 1},
                                           Change{"Reordered", {0, 1, 2, 3}, {3, 1, 0, 2}, 0, 0},
                                           Change{"AllGo", {0, 1}, {}, 2, 0}, Change{"FromNone", {}, {4, 2}, 0, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ViewsModel, AViewThatWentReadsNullUntilItsRowGoes) {
    window::ViewsModel model;
    QObject kept;
    auto* gone = new QObject;
    model.Set({&kept, gone});
    // The view dies while its row is still in the list; the row must then read null instead of a
    // dangling pointer.
    delete gone;
    EXPECT_EQ(model.data(model.index(1), window::ViewsModel::kNodeRole).value<QObject*>(), nullptr);
    model.Set({&kept});
    EXPECT_EQ(model.Views(), QList<QObject*>{&kept});
}

}  // namespace
