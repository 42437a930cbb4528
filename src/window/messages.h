// Qt's messages go to the game's log; a QML warning is a failure, which fails a test.
#pragma once

namespace window {

/// Installs the handler for the whole process. Warnings of QML and JavaScript are reported to the
/// runtime, when there is one, as failures; other messages are only logged.
void InstallMessageHandler();

}  // namespace window
