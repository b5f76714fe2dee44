// How the terminal commands write: in the terminal's own encoding, each text
// at once (a question must be seen before its answer is read), each line
// after the program's name.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdio>
#include <string>

namespace tarnex {

inline void Print(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.data(), 1, std::size_t(bytes.size()), stream);
    std::fflush(stream);
}

// A sentence as the bytes a stream of bytes takes.
inline std::string Bytes(const QString& text) {
    return text.toUtf8().toStdString();
}

// "tarnex: ", as the program was called.
inline QString ProgramPrefix(const std::string& program) {
    return QString::fromLocal8Bit(program.c_str()) + QStringLiteral(": ");
}

}  // namespace tarnex
