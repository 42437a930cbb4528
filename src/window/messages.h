// Qt's messages go to the game's log; a QML warning is a failure, which fails a test.
#pragma once

namespace window {

/// Installs the handler for the whole process. Warnings of QML and JavaScript are reported to the
/// runtime, when there is one, as failures; other messages are only logged.
void InstallMessageHandler();

/// While one lives, the QML warnings of this thread are counted rather than reported: for a view made on
/// trial, which is dropped if it warned.
class QmlWarningsCaught {
public:
    QmlWarningsCaught();
    ~QmlWarningsCaught();
    QmlWarningsCaught(const QmlWarningsCaught&) = delete;
    QmlWarningsCaught& operator=(const QmlWarningsCaught&) = delete;
    int Count() const;

private:
    int m_before;
};

}  // namespace window
