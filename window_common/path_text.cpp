/*
 * Converts paths between the system's bytes and QString by QFile's file-name encoding; the UTF-8
 * form goes through PathText.
 */
#include "window_common/path_text.h"

#include <QFile>

namespace window_common {

std::string PathBytes(const QString& path) { return QFile::encodeName(path).toStdString(); }

QString PathText(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

std::string PathTextUtf8(const std::string& path) { return PathText(path).toStdString(); }

}  // namespace window_common
