// SPDX-License-Identifier: MIT
#include "tests/sound/SoundServer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTest>
#include <QtEndian>

namespace {

constexpr int StartBound = 10000; // milliseconds

// No default script: only the socket clients connect to and the null sink.
// Clients are let in without a cookie, so no file outside the folder is used.
// The sink takes the cue files' own format, so nothing is converted; without
// rewinds the start of every new stream reaches the monitor too.
QByteArray ServerScript(TOutput output) {
    return "load-module module-native-protocol-unix auth-anonymous=1\n"
           "load-module module-null-sink sink_name=out channels=1 rate=" +
           QByteArray::number(TSoundServer::SampleRate) +
           (output == TOutput::Prompt ? " norewinds=1" : "") +
           "\n"
           "set-default-sink out\n";
}

} // namespace

TSoundServer::TSoundServer(TOutput output) : output_(output) {
    daemon_.setProcessChannelMode(QProcess::MergedChannels);
}

TSoundServer::~TSoundServer() {
    Kill();
}

bool TSoundServer::Start(QString* whyNot) {
    const QString program = QStandardPaths::findExecutable("pulseaudio");
    if (program.isEmpty() || QStandardPaths::findExecutable("parec").isEmpty()) {
        *whyNot = "pulseaudio or parec is not installed (Debian: pulseaudio pulseaudio-utils)";
        return false;
    }
    const QString runtime = folder_.filePath("runtime");
    QFile script(folder_.filePath("server.pa"));
    if (!folder_.isValid() || !QDir().mkdir(runtime) ||
        !QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ExeOwner) ||
        !script.open(QIODevice::WriteOnly) || script.write(ServerScript(output_)) < 0) {
        *whyNot = "cannot set up the server's folder " + folder_.path();
        return false;
    }
    script.close();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", folder_.path());
    environment.insert("XDG_RUNTIME_DIR", runtime);
    environment.remove("PULSE_SERVER");
    daemon_.setProcessEnvironment(environment);
    // Runs as root too (CI does); it only warns then.
    daemon_.start(program, {"-n", "-F", script.fileName(), "--exit-idle-time=-1", "--daemonize=no",
                            "--log-target=stderr"});
    const QString socket = runtime + "/pulse/native";
    const bool listening =
        daemon_.waitForStarted(StartBound) &&
        QTest::qWaitFor(
            [&] { return QFileInfo(socket).exists() || daemon_.state() != QProcess::Running; },
            StartBound) &&
        daemon_.state() == QProcess::Running;
    if (!listening) {
        *whyNot = "pulseaudio did not start: " + QString::fromLocal8Bit(daemon_.readAll());
        Kill();
        return false;
    }
    qputenv("PULSE_SERVER", ("unix:" + socket).toLocal8Bit());
    qputenv("PULSE_COOKIE", folder_.filePath("cookie").toLocal8Bit());
    return true;
}

void TSoundServer::Kill() {
    if (daemon_.state() == QProcess::NotRunning)
        return;
    daemon_.kill();
    daemon_.waitForFinished();
}

TSinkRecording::~TSinkRecording() {
    if (recorder_.state() != QProcess::NotRunning) {
        recorder_.kill();
        recorder_.waitForFinished();
    }
}

bool TSinkRecording::Start(QString* whyNot, TOutput output) {
    QStringList arguments = {"-d",
                             "out.monitor",
                             "--raw",
                             "--format=s16le",
                             "--rate=" + QString::number(TSoundServer::SampleRate),
                             "--channels=1"};
    output_ = output;
    if (output == TOutput::Prompt)
        arguments << "--latency-msec=20";
    recorder_.start("parec", arguments);
    // Recording has begun once the first samples come.
    if (!recorder_.waitForStarted(StartBound) ||
        !QTest::qWaitFor([&] { return recorder_.bytesAvailable() > 0; }, StartBound)) {
        *whyNot =
            "parec recorded nothing: " + QString::fromLocal8Bit(recorder_.readAllStandardError());
        return false;
    }
    return true;
}

std::vector<qint16> TSinkRecording::Stop() {
    // What is played last reaches the monitor a little later; listening in
    // large fragments, a fragment or two later.
    QTest::qWait(output_ == TOutput::Prompt ? 500 : 5000);
    recorder_.terminate();
    recorder_.waitForFinished();
    const QByteArray bytes = recorder_.readAllStandardOutput();
    std::vector<qint16> samples(std::size_t(bytes.size() / 2));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = qFromLittleEndian<qint16>(bytes.constData() + 2 * i);
    return samples;
}
