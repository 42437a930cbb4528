// The game's own start, shown in the window: its first scene opens with no QML warning and no name that
// its view lacks.
#include "core/boot.h"
#include "support/window_fixture.h"

namespace {

class BootWindowTest : public test::WindowTest {};

TEST_F(BootWindowTest, FirstSceneOpensCleanly) {
    core::Boot(*runtime, core::Settings{});
    runtime->Frame();
    ASSERT_TRUE(runtime->Scenes().Current());
    Open(runtime->Scenes().CurrentName());
    driver->Wait(0.3);
    driver->Picture("boot");
    EXPECT_TRUE(window->CheckNames());
}

}  // namespace
