/*
 * Reveals a file in the desktop's file manager, trying the platform's own way first and falling
 * back to opening the folder that holds it.
 */
#include "gui/file_manager.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#ifdef Q_OS_WIN
#include <QProcess>
#else
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>
#endif

using namespace Qt::Literals::StringLiterals;

namespace varmok::gui {

bool ShowInFileManager(const QString& path) {
    const QFileInfo info(path);
#ifdef Q_OS_WIN
    // On Windows explorer gets /select and the native absolute path; if it cannot be started, the
    // folder fallback below runs.
    if (QProcess::startDetached(u"explorer"_s,
                                {u"/select,"_s, QDir::toNativeSeparators(info.absoluteFilePath())}))
        return true;
#else
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Elsewhere the FileManager1 service on the session bus is asked to show the file's URI; no
    // bus, no service or any answer other than a reply falls through.
    if (bus.isConnected()) {
        QDBusInterface manager(u"org.freedesktop.FileManager1"_s,
                               u"/org/freedesktop/FileManager1"_s,
                               u"org.freedesktop.FileManager1"_s, bus);
        if (manager.isValid()) {
            const QStringList uris{QUrl::fromLocalFile(info.absoluteFilePath()).toString()};
            const QDBusMessage reply = manager.call(u"ShowItems"_s, uris, QString());
            if (reply.type() == QDBusMessage::ReplyMessage) return true;
        }
    }
#endif
    // Last resort: the containing folder, opened as a local URL by the desktop's default handler.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(info.absolutePath()));
}

}  // namespace varmok::gui
