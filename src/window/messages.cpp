/*
 * Sorts each Qt message into one of three ends: a count, a failure reported to the runtime, or a
 * line in the log. A catcher and the handler meet only in the two thread-local counters, so a
 * catcher sees nothing that other threads warn about.
 */
#include "window/messages.h"

#include <QString>
#include <QtGlobal>

#include "engine/log.h"
#include "engine/runtime.h"

namespace window {
namespace {

// The depth of catchers alive on this thread. The count beside it only grows, and each catcher
// subtracts what it found at its start, so a warning inside a nested catcher counts for the outer
// one too.
thread_local int t_catching = 0;
thread_local int t_caught = 0;

bool IsQmlMessage(const QMessageLogContext& context, const QString& message) {
    // The context's pointers may be null, which is why the text itself is searched as well.
    const QString category = context.category ? QString::fromLatin1(context.category) : QString();
    const QString file = context.file ? QString::fromUtf8(context.file) : QString();
    return category == "qml" || category == "js" || category.startsWith("qt.qml") || category.startsWith("qt.quick") ||
           file.endsWith(".qml") || message.contains(".qml:") || message.contains("image://");
}

void OnMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const std::string text = message.toStdString();
    const bool serious = type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg;
    if (serious && t_catching > 0 && IsQmlMessage(context, message)) {
        ++t_caught;
        return;
    }
    // With no runtime yet, a QML warning falls through to the log.
    if (serious && IsQmlMessage(context, message) && engine::Runtime::Exists()) {
        engine::Runtime::Current().ReportFailure("QML: " + text);
        return;
    }
    switch (type) {
        case QtDebugMsg: engine::Log().debug("{}", text); break;
        case QtInfoMsg: engine::Log().info("{}", text); break;
        case QtWarningMsg: engine::Log().warn("{}", text); break;
        case QtCriticalMsg:
        case QtFatalMsg: engine::Log().error("{}", text); break;
    }
}

}  // namespace

void InstallMessageHandler() { qInstallMessageHandler(OnMessage); }

QmlWarningsCaught::QmlWarningsCaught() : m_before(t_caught) { ++t_catching; }
QmlWarningsCaught::~QmlWarningsCaught() { --t_catching; }
int QmlWarningsCaught::Count() const { return t_caught - m_before; }

}  // namespace window
