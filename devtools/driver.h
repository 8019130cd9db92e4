#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QSocketNotifier>
#include <QString>
#include <functional>

#include "platform/qt/session.h"

namespace devtools {

using platform::qt::Session;

// The automation driver: one command a line, one JSON object a line in answer.
class Driver : public QObject {
    Q_OBJECT

  public:
    explicit Driver(Session& session);

    // Answers one command line with one line of JSON. Sets quitRequested() on "quit".
    QByteArray handle(const QString& line);
    bool quitRequested() const { return quit_; }

    // Serves standard input until "quit" or its end, then quits the application.
    void serveStandardInput();

    // The controls of the running scene, as "controls" lists them.
    QJsonArray controlsJson();
    // The running scene's controllers and their fields, as "state" lists them.
    QJsonArray stateJson();

  private:
    QJsonObject answer(bool ok, const QString& error = {});
    QJsonValue focusJson();
    void readInput();

    Session& session_;
    bool quit_ = false;
    QSocketNotifier* notifier_ = nullptr;
    QByteArray pending_;
};

}  // namespace devtools
