#include "display_check.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace display_check {
namespace {

// A message with copies of its context's texts, which need not outlive the
// call that delivers it.
struct THeldMessage {
    QtMsgType type;
    std::optional<std::string> file, function;
    std::string category;
    int line;
    QString text;
};

std::mutex g_mutex;
QtMessageHandler g_previous = nullptr;
std::vector<THeldMessage> g_held;
std::string g_program = "mic3201calc";

std::optional<std::string> Copy(const char* text) {
    return text ? std::optional<std::string>(text) : std::nullopt;
}

const char* Pointer(const std::optional<std::string>& text) {
    return text ? text->c_str() : nullptr;
}

// Qt's platform layer names the display it tried, or what it lacked, in a
// warning of a "qt.qpa" category before it gives up.
QString Reason() {
    for (const THeldMessage& message : g_held)
        if (message.category.starts_with("qt.qpa")) return message.text.trimmed();
    return {};
}

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    std::lock_guard lock(g_mutex);
    if (type != QtFatalMsg) {
        g_held.push_back({type, Copy(context.file), Copy(context.function),
                          context.category ? context.category : "default", context.line, text});
        return;
    }
    const QString reason = Reason();
    QByteArray line = QByteArray::fromStdString(g_program) + ": cannot open a display";
    if (!reason.isEmpty()) line += ": " + reason.toLocal8Bit();
    line += '\n';
    std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stderr);
    std::fflush(stderr);
    // Nothing is written and nothing needs tearing down; the half-made
    // application object must not run its destructors.
    std::_Exit(1);
}

}  // namespace

void BeginOpening(const char* programPath) {
    std::string path = programPath ? programPath : "";
    const size_t slash = path.find_last_of("/\\");
    if (slash != std::string::npos) path.erase(0, slash + 1);
    if (!path.empty()) g_program = path;
    g_previous = qInstallMessageHandler(Hold);
}

void Opened() {
    qInstallMessageHandler(g_previous);
    std::vector<THeldMessage> held;
    {
        std::lock_guard lock(g_mutex);
        held.swap(g_held);
    }
    for (const THeldMessage& message : held) {
        const QMessageLogContext context(Pointer(message.file), message.line,
                                         Pointer(message.function), message.category.c_str());
        if (g_previous) g_previous(message.type, context, message.text);
    }
}

}  // namespace display_check
